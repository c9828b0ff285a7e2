/*
 * Tests when the reminders are scheduled and cancelled, against a service that only records the
 * requests. Each test starts from a small engine with a fake clock in a zone two hours ahead of
 * UTC, then pauses, resumes or quits. The pending requests show the outcome: a pair after a pause
 * or a quit, none after a resume or when reminders are off or lack texts.
 */
#include "remote/local_notification.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/civil_time.h"
#include "engine/clock.h"
#include "engine/engine_calls.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"
#include "foundation/save_keeper.h"
#include "harness/owned_engine.h"
#include "remote/recorded_notifications.h"

namespace {

using std::chrono::hours;
using std::chrono::seconds;

// 2025-03-10 20:00 local time in a zone two hours east of UTC.
constexpr engine::CivilTime kEvening{.year = 2025, .month = 3, .day = 10, .hour = 20};

class LocalNotificationTest : public testing::Test {
 protected:
  // The texts and the push time are static and are set before the component exists. The single
  // step at the end gives the new components their first frame, by which the start has made its
  // one cancel call.
  LocalNotificationTest() {
    PlayerData::Load();
    ApplicationLanguage::Text_title_notification = {"Your squadron misses you!"};
    ApplicationLanguage::Text_description_notification = {"Come and collect!"};
    Contains::time_to_push = 36000;
    engine::GameObject& managers = engine::CreateObject(engine, "managers");
    managers.AddComponent<ApplicationManager>();
    auto service = std::make_unique<RecordedNotifications>("this test only records them");
    // The pointer has to be taken before the move hands the service to the component.
    recorded = service.get();
    notifications = &managers.AddComponent<LocalNotification>(std::move(service));
    engine::Step(engine, 1.0f / 60.0f);
  }
  // The texts are static and would otherwise stay filled for tests that run later in the same
  // process.
  ~LocalNotificationTest() override {
    ApplicationLanguage::Text_title_notification.clear();
    ApplicationLanguage::Text_description_notification.clear();
  }

  // The zone is ahead of UTC, so the offset is taken off: 20:00 local is 18:00 UTC.
  static engine::UtcTime UtcOf(engine::CivilTime local) { return engine::UtcFromCivil(local) - hours(2); }

  // Must stay above engine: members are initialised in order, and the engine's initialiser takes
  // ownership of this pointer. The tests keep using it to move the time.
  engine::FakeClock* clock = new engine::FakeClock(UtcOf(kEvening), hours(2));
  engine::test_support::OwnedEngine engine{{.clock = std::unique_ptr<engine::Clock>(clock)}};
  RecordedNotifications* recorded = nullptr;
  LocalNotification* notifications = nullptr;
};

TEST_F(LocalNotificationTest, PausedAtEightInTheEveningThePairComesAtTenNextMorningAndTwoDaysLater) {
  ASSERT_EQ(recorded->cancelCalls(), 1) << "a start cancels what an earlier run left pending";
  engine::NotifyApplicationPause(engine, true);

  ASSERT_EQ(recorded->pending().size(), 2u);
  const NotificationRequest& first = recorded->pending().at(0);
  const NotificationRequest& second = recorded->pending().at(1);
  // 14399 + 36000 = 50399 s after 20:00, which is 09:59:59 the next morning.
  EXPECT_EQ(first.delay, seconds(4 * 3600 - 1 + 36000)) << "23:59:59 is 14399 s away, then ten hours";
  EXPECT_EQ(second.delay, first.delay + seconds(172800));
  EXPECT_EQ(first.title, "Your squadron misses you!");
  EXPECT_EQ(first.message, "Come and collect!");
  EXPECT_EQ(first.colour, (NotificationRequest::Colour{255, 68, 68, 255}));
  EXPECT_TRUE(first.sound && first.vibration && first.lights);
  EXPECT_EQ(first.largeIcon, "notify_icon_big");
  EXPECT_EQ(first.soundName, "notification_sound");
  EXPECT_EQ(first.channel, "default");
  // With id and delay made equal, comparing the whole records shows that no other field differs.
  NotificationRequest secondAsFirst = second;
  secondAsFirst.id = 0;
  secondAsFirst.delay = first.delay;
  EXPECT_EQ(secondAsFirst, first) << "the same texts and look";

  engine::NotifyApplicationPause(engine, false);
  EXPECT_TRUE(recorded->pending().empty()) << "a player back in time never gets them";
}

TEST_F(LocalNotificationTest, TheDelayFollowsTheRemoteHourAndTheLocalClock) {
  struct Case {
    engine::CivilTime local;
    int timeToPush;
    seconds expected;
  };
  // The delay is the seconds left until 23:59:59 local time plus the push time. At midnight 86399
  // s are left, at 23:59:59 none, and at 08:00 with a push time of 0 the result is 57599 s.
  const Case cases[] = {
      {{.year = 2025, .month = 3, .day = 10, .hour = 0}, 36000, seconds(86399 + 36000)},
      {{.year = 2025, .month = 3, .day = 10, .hour = 23, .minute = 59, .second = 59}, 36000, seconds(36000)},
      {{.year = 2025, .month = 3, .day = 10, .hour = 8}, 0, seconds(16 * 3600 - 1)},
      {{.year = 2024, .month = 2, .day = 29, .hour = 12}, 43200, seconds(12 * 3600 - 1 + 43200)},
  };
  for (const Case& row : cases) {
    // Clock and push time change under a running component, so the delay must be worked out at
    // each call and not kept from the start.
    clock->Set(UtcOf(row.local));
    Contains::time_to_push = row.timeToPush;
    EXPECT_EQ(notifications->RetentionDelay(), row.expected) << row.local.hour << ":" << row.local.minute;
  }
}

TEST_F(LocalNotificationTest, NothingIsScheduledWhenTheyAreOffOrHaveNoTexts) {
  Contains::SetIsNotificationOn(false);
  engine::NotifyApplicationPause(engine, true);
  EXPECT_TRUE(recorded->pending().empty());

  Contains::SetIsNotificationOn(true);
  // The titles are still there; missing descriptions alone are enough to schedule nothing.
  ApplicationLanguage::Text_description_notification.clear();
  engine::NotifyApplicationPause(engine, true);
  EXPECT_TRUE(recorded->pending().empty());
}

TEST_F(LocalNotificationTest, QuittingSchedulesThePairAsAPauseDoes) {
  SaveKeeper::Quit(engine);
  EXPECT_EQ(recorded->pending().size(), 2u);
}

}  // namespace
