// The same seed and script give the same saved game. A monkey's run through the game scene is
// recorded as a script; the headless executable plays it twice with the run's seed and once with
// another, each from the same starting save in a fresh process, and prints the digest of the save it
// leaves: the first two agree, the third differs (so the digest does see what the seed changes).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/game_settings.h"
#include "app/run_options.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "monkey_run.h"
#include "support/data_folder.h"
#include "support/test_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* ReplayFrameSeconds = "0.05";
constexpr int Frames = 1500;
constexpr std::uint64_t Seed = 21;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// A level with twelve open slots, a row of planes and coins to buy more.
void SeedReplaySave(const fs::path& folder) {
  engine::SqlitePreferences store(folder / "preferences.db");
  store.SetInt("PlayerLevel", 10);
  store.SetString("PlayerCoins", "50000");
  store.SetInt("TutorialId-1", 1);  // TutorialEnums::TutorialId::HowToPlayGame
  for (int x = 0; x < 4; ++x) store.SetInt("ItemStatic-" + std::to_string(x) + "-1", 1 + x % 2);
}

// Runs the headless executable from a copy of the starting save; the digest it printed, or a
// failure naming the command.
std::string DigestOfReplay(const engine::test_support::TestFolder& folder, const fs::path& script,
                           std::uint64_t seed, const std::string& name) {
  const fs::path save = folder.Path() / name;
  fs::create_directories(save);
  fs::copy_file(folder.Path() / "start" / "preferences.db", save / "preferences.db");
  const fs::path noConfig = folder.Write("empty.ini", "");
  // No reward backend: its answers would arrive whenever the network lets them.
  const std::string command = std::string(SQUADRON_EXECUTABLE) + " --headless --frames " + std::to_string(Frames) +
                              " --dt " + ReplayFrameSeconds + " --seed " + std::to_string(seed) + " --script " +
                              Quoted(script.string()) + " --save-dir " + Quoted(save.string()) + " --data-dir " +
                              Quoted(engine::test_support::ShippedDataFolder().string()) + " --config " +
                              Quoted(noConfig.string()) + " --backend-pass-phrase= --digest 2>" +
                              Quoted((folder.Path() / (name + ".log")).string());
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot start " << command;
    return {};
  }
  std::string out;
  std::array<char, 256> chunk{};
  while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) out += chunk.data();
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << " ended with " << status;
  EXPECT_EQ(out.size(), 65u) << command << " printed " << out;
  return out;
}

TEST(ReplayDigest, TheSameSeedAndScriptGiveTheSameSaveAndAnotherSeedAnother) {
  const engine::test_support::TestFolder folder;
  const fs::path start = folder.Path() / "start";
  fs::create_directories(start);
  SeedReplaySave(start);

  // The recording plays on a copy, so that every replay starts from the same save.
  const fs::path recorded = folder.Path() / "recorded";
  fs::create_directories(recorded);
  fs::copy_file(start / "preferences.db", recorded / "preferences.db");
  const engine::Settings settings(
      app::GameSettings(), {"--headless", "--dt", ReplayFrameSeconds, "--seed", std::to_string(Seed), "--save-dir",
                            recorded.string(), "--data-dir", engine::test_support::ShippedDataFolder().string()});
  fs::path script;
  {
    MonkeyRun recording(settings, ReadRunOptions(settings), Seed);
    while (recording.framesPlayed() < Frames) recording.PlayFrame();
    ASSERT_GT(recording.played().size(), 100u) << "the monkey hardly played";
    script = folder.Write("monkey.script", ScriptText(recording.played()));
  }

  const std::string first = DigestOfReplay(folder, script, Seed, "first");
  const std::string second = DigestOfReplay(folder, script, Seed, "second");
  const std::string otherSeed = DigestOfReplay(folder, script, Seed + 1, "other-seed");
  EXPECT_EQ(first, second) << "the same seed and script";
  EXPECT_NE(first, otherSeed) << "another seed";
}

}  // namespace
}  // namespace app
