/*
 * Checks a queue that carries work from other threads to the one that calls Pump. Post stores a
 * task, and Pump runs what was waiting at its start and returns how many tasks ran. Later tests
 * cover posting and pumping from inside a task, a task that throws, and tasks tied to an owner's
 * lifetime.
 */
#include "engine/main_thread_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(MainThreadQueue, RunsTasksFromOtherThreadsOnlyInsidePumpOnThePumpingThread) {
  MainThreadQueue queue;
  constexpr int kThreads = 4;
  constexpr int kTasksEach = 250;
  // The tasks change this and the two variables below without a lock, which works only because
  // they all run on the pumping thread.
  std::vector<std::thread::id> ranOn;
  // Starts at -1 so that a thread's first task, number 0, passes the i - 1 check.
  std::vector<int> lastSeen(kThreads, -1);
  bool inOrder = true;
  {
    // The jthreads join at the end of this block, so all 4 x 250 = 1000 tasks are queued before
    // the counts are read.
    std::vector<std::jthread> posters;
    for (int t = 0; t < kThreads; ++t) {
      posters.emplace_back([&, t] {
        for (int i = 0; i < kTasksEach; ++i) {
          queue.Post([&, t, i] {
            ranOn.push_back(std::this_thread::get_id());
            inOrder = inOrder && lastSeen[t] == i - 1;
            lastSeen[t] = i;
          });
        }
      });
    }
  }
  EXPECT_TRUE(ranOn.empty()) << "nothing runs before Pump";
  EXPECT_EQ(queue.pendingCount(), std::size_t{kThreads * kTasksEach});
  EXPECT_EQ(queue.Pump(), std::size_t{kThreads * kTasksEach});
  EXPECT_TRUE(inOrder) << "each thread's tasks run in the order it posted them";
  for (const auto id : ranOn) ASSERT_EQ(id, std::this_thread::get_id());
  EXPECT_EQ(queue.Pump(), 0u);
}

TEST(MainThreadQueue, TaskPostedWhilePumpingWaitsForTheNextPump) {
  MainThreadQueue queue;
  std::vector<std::string> log;
  queue.Post([&] {
    log.push_back("first");
    queue.Post([&] { log.push_back("posted by first"); });
    EXPECT_EQ(queue.Pump(), 0u) << "a nested Pump does nothing";
  });
  EXPECT_EQ(queue.Pump(), 1u);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  EXPECT_EQ(queue.Pump(), 1u);
  EXPECT_EQ(log.back(), "posted by first");
}

TEST(MainThreadQueue, AThrowingTaskIsReportedAndTheOthersStillRun) {
  std::vector<std::string> warnings;
  MainThreadQueue queue([&](std::string_view line) { warnings.emplace_back(line); });
  int ran = 0;
  queue.Post([] { throw std::runtime_error("missing field \"coins\""); });
  queue.Post([&] { ++ran; });
  queue.Pump();
  EXPECT_EQ(ran, 1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("missing field \"coins\""), std::string::npos) << warnings[0];
}

TEST(MainThreadQueue, DropsTasksWhoseOwnerIsGone) {
  MainThreadQueue queue;
  // The queue must not keep the owner alive, or the reset below would not drop the third task.
  auto owner = std::make_shared<const int>(0);
  int ran = 0;
  queue.Post([&] { ran += 1; }, owner);
  queue.Post([&] { ran += 10; }, owner);
  EXPECT_EQ(queue.Pump(), 2u);
  queue.Post([&] { ran += 100; }, owner);
  owner.reset();
  EXPECT_EQ(queue.Pump(), 0u);
  // The amounts tell which tasks ran: 11 is 1 + 10, without the 100.
  EXPECT_EQ(ran, 11);
}

}  // namespace
}  // namespace engine
