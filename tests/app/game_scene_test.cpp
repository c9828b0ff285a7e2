#include "app/game_scene.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/play.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "board/game_manager.h"
#include "combat/enemy_manager.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "services/store_review.h"
#include "support/data_folder.h"
#include "support/test_folder.h"
#include "ui/setting_manager.h"
#include "ui/ui_message_manager.h"
#include "ui/ui_setting_manager.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::test_support::ShippedDataFolder;

engine::Settings SettingsFor(const std::vector<std::string>& arguments) {
  return engine::Settings(app::GameSettings(), arguments);
}

// A saved game at player level 3 (six open slots, two rows) with four planes: two of level 2 side by
// side in the weapon row, a level 5 beside them and a level 1 below; plane level 5 was reached.
void SeedBoardSave(const fs::path& saveFolder) {
  engine::SqlitePreferences store(saveFolder / "preferences.db");
  store.SetInt("PlayerLevel", 3);
  store.SetInt("PlayerLevelUnlocked", 5);
  store.SetInt("ItemStatic-0-0", 2);
  store.SetInt("ItemStatic-1-0", 2);
  store.SetInt("ItemStatic-2-0", 5);
  store.SetInt("ItemStatic-0-1", 1);
  store.SetInt("TutorialId-1", 1);  // the guided first game is behind this player
}

// Screen points of the slots at two rows: x = 270 + 48 × (-3.6, -1.2, 1.2, 3.6), y = 480 - 48 × (-2.4, -4.5).
// The level 2 in (0, 0) is dragged onto the one in (1, 0); the level 1 in (0, 1) moves to (1, 1).
constexpr const char* Script =
    "# merge two level 2 planes, then move the level 1\n"
    "30 press 97 595\n"
    "31 move 130 595\n"
    "32 move 180 595\n"
    "33 move 212 595\n"
    "34 release 212 595\n"
    "70 press 97 696\n"
    "71 move 150 696\n"
    "72 move 212 696\n"
    "73 release 212 696\n";

std::uint32_t PixelAt(SDL_Surface* image, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, row + x * image->format->BytesPerPixel, image->format->BytesPerPixel);
  return pixel;
}

int Brightness(SDL_Surface* image, int x, int y) {
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(PixelAt(image, x, y), image->format, &r, &g, &b);
  return r + g + b;
}

// How far the colour at (x, y) lies from the colour at (fromX, fromY): the sum of the channels'
// differences.
int ColourDistance(SDL_Surface* image, int x, int y, int fromX, int fromY) {
  Uint8 r = 0, g = 0, b = 0, r0 = 0, g0 = 0, b0 = 0;
  SDL_GetRGB(PixelAt(image, x, y), image->format, &r, &g, &b);
  SDL_GetRGB(PixelAt(image, fromX, fromY), image->format, &r0, &g0, &b0);
  return std::abs(r - r0) + std::abs(g - g0) + std::abs(b - b0);
}

TEST(GameScene, AHeadlessScriptedRunMergesAndMovesPlanesAndSavesTheBoard) {
  const engine::test_support::TestFolder folder;
  const fs::path save = folder.Path() / "save";
  fs::create_directories(save);
  SeedBoardSave(save);
  const fs::path script = folder.Write("merge.script", Script);
  const fs::path shot = folder.Path() / "board.png";
  const engine::Settings settings =
      SettingsFor({"--headless", "--frames", "120", "--script", script.string(), "--screenshot", shot.string(),
                   "--save-dir", save.string(), "--data-dir", ShippedDataFolder().string()});
  ASSERT_EQ(PlayHeadless(settings, ReadRunOptions(settings)), 0);

  engine::SqlitePreferences store(save / "preferences.db");
  EXPECT_EQ(store.GetInt("ItemStatic-0-0", 0), -1);
  EXPECT_EQ(store.GetInt("ItemStatic-1-0", 0), 3) << "the merge made a level 3";
  EXPECT_EQ(store.GetInt("ItemStatic-2-0", 0), 5);
  EXPECT_EQ(store.GetInt("ItemStatic-0-1", 0), -1);
  EXPECT_EQ(store.GetInt("ItemStatic-1-1", 0), 1) << "the level 1 moved";

  SDL_Surface* image = IMG_Load(shot.string().c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);
  // Pictures sit 0.45 units (22 pixels) above the slot's point; a plane's fuselage runs through
  // the picture's centre, in the plane's colours, far from those of the dark panel of an empty slot.
  const auto fromEmptySlot = [image](int x, int y) { return ColourDistance(image, x, y, 97, 595 - 22); };
  EXPECT_GT(fromEmptySlot(212, 595 - 22), 60) << "the level 3 in (1, 0)";
  EXPECT_GT(fromEmptySlot(328, 595 - 22), 60) << "the level 5 in (2, 0)";
  EXPECT_GT(fromEmptySlot(212, 696 - 22), 60) << "the level 1 in (1, 1)";
  EXPECT_LT(Brightness(image, 97, 595 - 22), 300) << "(0, 0) is empty";
  EXPECT_LT(Brightness(image, 97, 696 - 22), 300) << "(0, 1) is empty";
  SDL_FreeSurface(image);
}

// A copy of the shipped data folder in folder, with one file's text edited.
fs::path DataWith(const engine::test_support::TestFolder& folder, const std::string& file, const std::string& find,
                  const std::string& replacement) {
  const fs::path data = folder.Path() / "data";
  fs::copy(ShippedDataFolder(), data, fs::copy_options::recursive);
  std::ifstream in(data / file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::size_t at = text.find(find);
  if (at == std::string::npos) throw std::runtime_error(file + " has no " + find);
  text.replace(at, find.size(), replacement);
  folder.Write("data/" + file, text);
  return data;
}

// A bad table stops the game whichever feature reads it: the board's tables are read before any
// feature is built, the combat's while the scene is half built.
TEST(GameScene, ABadTableStopsTheGameAtItsStartNamingTheFile) {
  struct Case {
    const char* file;
    const char* find;
    const char* replacement;
  };
  for (const Case& bad : {Case{"item_nodes.json", "\"Level\": 3", "\"Level\": \"three\""},
                          Case{"enemies.json", "\"Hp\": 6", "\"Hp\": \"six\""}}) {
    SCOPED_TRACE(bad.file);
    const engine::test_support::TestFolder folder;
    const fs::path data = DataWith(folder, bad.file, bad.find, bad.replacement);
    const engine::Settings settings = SettingsFor(
        {"--headless", "--frames", "2", "--save-dir", (folder.Path() / "save").string(), "--data-dir", data.string()});
    EXPECT_THAT([&] { PlayHeadless(settings, ReadRunOptions(settings)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad.file)));
  }
}

// The managers of every build point into the tables, so a rebuilt scene reads none of them again.
TEST(GameScene, ARebuiltSceneKeepsTheTablesOfTheFirstBuild) {
  const engine::test_support::TestFolder folder;
  const fs::path data = folder.Path() / "data";
  fs::copy(ShippedDataFolder(), data, fs::copy_options::recursive);
  const engine::Settings settings =
      SettingsFor({"--headless", "--save-dir", (folder.Path() / "save").string(), "--data-dir", data.string()});
  GameSession session(settings, ReadRunOptions(settings));
  session.Frame(1.0f / 60.0f);
  ASSERT_NE(GameManager::Instance, nullptr);
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    if (entry.path().extension() == ".json") fs::remove(entry.path());
  }

  engine::LoadScene(session.engine(), std::string(kGameScene));
  ASSERT_NO_THROW({
    session.Frame(1.0f / 60.0f);
    session.Frame(1.0f / 60.0f);
  });
  std::vector<GameManager*> boards;
  engine::FindObjectsOfType(session.engine(), boards);
  ASSERT_EQ(boards.size(), 1u) << "the first build's board is gone, the second's is there";
  EXPECT_EQ(GameManager::Instance, boards.front());
  EXPECT_NE(EnemyManager::Instance, nullptr);
  session.Quit();
}

// The pages the run's settings name reach the scene's rate prompt, store review and fan pages, and
// keep reaching it after the scene is built again.
TEST(GameScene, TheRunsWebPagesReachEveryButtonThatOpensOne) {
  const engine::test_support::TestFolder folder;
  const engine::Settings settings =
      SettingsFor({"--headless", "--save-dir", (folder.Path() / "save").string(), "--data-dir",
                   ShippedDataFolder().string(),
                   "--store-url", "https://store.example/ours", "--twitter-url", "https://fans.example/1",
                   "--facebook-url", "https://fans.example/2", "--open-urls=off"});
  GameSession session(settings, ReadRunOptions(settings));
  for (int build = 0; build < 2; ++build) {
    if (build == 1) engine::LoadScene(session.engine(), std::string(kGameScene));
    session.Frame(1.0f / 60.0f);
    ASSERT_NE(StoreReview::Instance, nullptr);
    EXPECT_EQ(StoreReview::Instance->StoreUrl(), "https://store.example/ours");
    ASSERT_NE(SettingManager::Instance, nullptr);
    EXPECT_EQ(SettingManager::Instance->view().TwitterFanpage_, "https://fans.example/1");
    EXPECT_EQ(SettingManager::Instance->view().FacebookFanpage_, "https://fans.example/2");
    engine::LogCapture log;
    UIMessageManager* messages = engine::FindObjectOfType<UIMessageManager>(session.engine());
    ASSERT_NE(messages, nullptr);
    messages->AcceptRate();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Page not opened (opening pages is off): https://store.example/ours"));
  }
  session.Quit();
}

}  // namespace
}  // namespace app
