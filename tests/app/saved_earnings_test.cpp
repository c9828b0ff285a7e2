// Whatever the game earns reaches the save within seconds and on every way out. The game runs as a
// child process (headless_probe: the headless game reporting its balance after every frame), which
// the tests stop with a signal, let finish, or kill outright, then read the save it leaves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/play.h"
#include "app/run_options.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "foundation/player_data.h"
#include "foundation/utc_time.h"
#include "support/data_folder.h"
#include "support/test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr double HeadlessFrameSeconds = 1.0 / 60.0;  // the headless default

// One line of the probe: the state at the end of a frame.
struct Report {
  long long frame = 0;
  std::string coins;  // as the save writes the mantissa
  int unit = 0;
  std::string time;  // the clock's UTC time text
};

double Amount(const std::string& coins, int unit) { return std::stod(coins) * std::pow(1000.0, unit); }

// A player level with fifteen open slots, level 1 planes shooting from the weapon row and level 4
// planes earning in the two rows below.
void SeedEarningsSave(const fs::path& folder) {
  engine::SqlitePreferences store(folder / "preferences.db");
  store.SetInt("PlayerLevel", 15);
  store.SetString("PlayerCoins", "300");
  for (int x = 0; x < 4; ++x) {
    store.SetInt("ItemStatic-" + std::to_string(x) + "-0", 1);
    store.SetInt("ItemStatic-" + std::to_string(x) + "-1", 4);
    store.SetInt("ItemStatic-" + std::to_string(x) + "-2", 4);
  }
}

// The probe running as a child process, its reports read from a pipe and its log kept in a file.
class Probe {
 public:
  Probe(const engine::test_support::TestFolder& folder, const fs::path& save, long long frames)
      : log_(folder.Path() / "probe.log") {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> arguments = {HEADLESS_PROBE, "--headless", "--frames", std::to_string(frames),
                                          "--seed", "3", "--save-dir", save.string(), "--data-dir",
                                          engine::test_support::ShippedDataFolder().string()};
    // Only what the game needs, so no backend or settings of the caller's reach it.
    std::vector<std::string> environment = {"HOME=" + folder.Path().string(), "SDL_VIDEODRIVER=dummy",
                                            "SDL_AUDIODRIVER=dummy"};
    const engine::EnvironmentLookup ours = engine::ProcessEnvironment();
    for (const std::string passed : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
      if (const std::optional<std::string> value = ours(passed)) environment.push_back(passed + "=" + *value);
    }
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    const int spawned = posix_spawn(&pid_, HEADLESS_PROBE, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output_ = ends[0];
    if (spawned != 0) throw std::runtime_error("cannot start " + std::string(HEADLESS_PROBE));
  }
  ~Probe() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(output_);
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  // The next report; nullopt once the probe has ended.
  std::optional<Report> Next() {
    std::size_t end;
    while ((end = pending_.find('\n')) == std::string::npos) {
      char buffer[4096];
      const ssize_t n = read(output_, buffer, sizeof buffer);
      if (n <= 0) return std::nullopt;
      pending_.append(buffer, static_cast<std::size_t>(n));
    }
    std::istringstream line(pending_.substr(0, end));
    pending_.erase(0, end + 1);
    Report report;
    line >> report.frame >> report.coins >> report.unit >> std::ws;
    std::getline(line, report.time);
    return report;
  }

  void Signal(int signal) const { kill(pid_, signal); }

  // Reads the reports left to the end, then waits for the probe: its wait status.
  int Finish(std::vector<Report>& reports) {
    while (std::optional<Report> report = Next()) reports.push_back(*report);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
  }

  std::string Log() const {
    std::ifstream file(log_);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  fs::path log_;
  pid_t pid_ = 0;
  int output_ = -1;
  std::string pending_;
};

// Reports of the first frames, read as they come.
std::vector<Report> ReadReports(Probe& probe, std::size_t count) {
  std::vector<Report> reports;
  while (reports.size() < count) {
    std::optional<Report> report = probe.Next();
    if (!report) break;
    reports.push_back(*report);
  }
  return reports;
}

TEST(SavedEarnings, AKillLosesAtMostTheLastTwoSecondsOfEarnings) {
  const engine::test_support::TestFolder folder;
  const fs::path save = folder.Path() / "save";
  SeedEarningsSave(save);
  Probe probe(folder, save, 100'000'000);
  std::vector<Report> reports = ReadReports(probe, 600);  // ten seconds of play
  ASSERT_EQ(reports.size(), 600u) << probe.Log();
  probe.Signal(SIGKILL);
  const int status = probe.Finish(reports);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  // The save holds a balance the game had within the last two seconds before it died (the balance may
  // also fall, when a wave is lost).
  const Report& last = reports.back();
  double lowest = HUGE_VAL;
  double highest = -HUGE_VAL;
  for (const Report& report : reports) {
    if (static_cast<double>(last.frame - report.frame) * HeadlessFrameSeconds > 2.0 + HeadlessFrameSeconds) continue;
    lowest = std::min(lowest, Amount(report.coins, report.unit));
    highest = std::max(highest, Amount(report.coins, report.unit));
  }
  ASSERT_GT(lowest, Amount(reports.front().coins, reports.front().unit)) << "the game earned before it died";
  const engine::SqlitePreferences store(save / "preferences.db");
  const double saved = Amount(store.GetString("PlayerCoins"), store.GetInt("PlayerCoinsUnit"));
  EXPECT_GE(saved, lowest) << "saved " << store.GetString("PlayerCoins") << ", the game held " << last.coins;
  EXPECT_LE(saved, highest);
}

TEST(SavedEarnings, QuittingBySignalOrAtTheEndOfTheRunSavesEverythingAndStampsTheLastOnlineTime) {
  struct Case {
    const char* name;
    int signal;  // 0: the run plays its frames and ends
    long long frames;
    int exitCode;
  };
  for (const Case& c : {Case{"SIGTERM", SIGTERM, 100'000'000, 128 + SIGTERM},
                        Case{"Ctrl-C", SIGINT, 100'000'000, 128 + SIGINT}, Case{"end of run", 0, 600, 0}}) {
    SCOPED_TRACE(c.name);
    const engine::test_support::TestFolder folder;
    const fs::path save = folder.Path() / "save";
    SeedEarningsSave(save);
    Probe probe(folder, save, c.frames);
    std::vector<Report> reports = ReadReports(probe, 600);  // ten seconds of play
    ASSERT_EQ(reports.size(), 600u) << probe.Log();
    if (c.signal != 0) probe.Signal(c.signal);
    const int status = probe.Finish(reports);
    ASSERT_TRUE(WIFEXITED(status)) << status << "\n" << probe.Log();
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << probe.Log();

    const Report& last = reports.back();
    ASSERT_NE(last.coins, "300") << "the game earned";
    const engine::SqlitePreferences store(save / "preferences.db");
    EXPECT_EQ(store.GetString("PlayerCoins"), last.coins) << "the balance as the game held it, fraction too";
    EXPECT_EQ(store.GetInt("PlayerCoinsUnit", 0), last.unit);
    EXPECT_EQ(store.GetString("PlayerTimeOnline"), last.time) << "stamped on the way out";
  }
}

TEST(SavedEarnings, AWindowRunStampsTheLastOnlineTimeOnItsWayOut) {
  const engine::test_support::TestFolder folder;
  const fs::path save = folder.Path() / "save";
  SeedEarningsSave(save);
  // Two and a half seconds at the window's 60 frames a second: through the loading screen into the game.
  const engine::Settings settings(app::GameSettings(), {"--frames", "150", "--save-dir", save.string(), "--data-dir",
                                   engine::test_support::ShippedDataFolder().string()});
  ASSERT_EQ(PlayInWindow(settings, ReadRunOptions(settings)), 0);
  const engine::SqlitePreferences store(save / "preferences.db");
  const std::optional<engine::UtcTime> stamped = Helper::TryParseUtcTime(store.GetString("PlayerTimeOnline"));
  ASSERT_TRUE(stamped.has_value()) << store.GetString("PlayerTimeOnline");
  EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - *stamped), std::chrono::minutes(1))
      << "the window's clock is the system's";
}

TEST(SavedEarnings, TheSaveIsCheckedAgainstTheShippedTables) {
  const engine::test_support::TestFolder folder;
  const fs::path save = folder.Path() / "save";
  {
    engine::SqlitePreferences store(save / "preferences.db");
    store.SetInt("PlayerLevel", 9999);
    store.SetInt("PlayerCoinsUnit", 9999);
    store.SetInt("PlayerCocaUnit", 108);  // the last unit with a suffix
  }
  const engine::Settings settings(app::GameSettings(), {"--headless", "--save-dir", save.string(), "--data-dir",
                                   engine::test_support::ShippedDataFolder().string()});
  const GameSession session(settings, ReadRunOptions(settings));
  EXPECT_EQ(PlayerData::Level, 1);
  EXPECT_EQ(PlayerData::CoinUnit, 0);
  EXPECT_EQ(PlayerData::CocaUnit, 108);
}

}  // namespace
}  // namespace app
