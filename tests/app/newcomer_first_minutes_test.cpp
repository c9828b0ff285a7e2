// A newcomer's first minutes through the real game scene, headless: buy planes with the tap box,
// open their boxes, merge twice, watch coins and experience move and the level go up, then fill the
// board and hear that it is full. Screenshots of those moments go to /tmp.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "board/game_manager.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "board/node_component.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/canvas.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/player_data.h"
#include "foundation/vector.h"
#include "support/data_folder.h"
#include "support/test_folder.h"
#include "engine/ui/button.h"
#include "ui/dialog_frame.h"
#include "ui/hud_layout.h"
#include "ui/message_manager.h"
#include "ui/ui_message_manager.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::test_support::ShippedDataFolder;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr engine::Vec2 SlotPressRaise{0.0f, 0.4f};  // onto the picture, which sits above the slot centre

class NewcomerFirstMinutes : public testing::Test {
 protected:
  NewcomerFirstMinutes()
      : settings(GameSettings(),
                 {"--headless", "--save-dir", save.Path().string(), "--data-dir", ShippedDataFolder().string()}) {
    {
      // Enough coins for a dozen planes, and one experience already: two merges then reach level 2.
      engine::SqlitePreferences store(save.Path() / "preferences.db");
      store.SetString("PlayerCoins", "1000");
      store.SetInt("PlayerExp", 1);
    }
    presentation = std::make_unique<Presentation>(settings);
    RegisterSceneArt(presentation->art());
    session = std::make_unique<GameSession>(settings, ReadRunOptions(settings));
    Play(30);
    board = GameManager::Instance;
  }
  ~NewcomerFirstMinutes() override {
    session.reset();
    presentation.reset();
  }

  void Play(int frames) {
    for (int i = 0; i < frames; ++i) session->Frame(FrameSeconds);
  }
  engine::Vec2 ScreenOf(engine::Vec2 world) {
    return session->engine().FindObjectOfType<engine::Camera>()->WorldToScreenPoint(world);
  }
  void Feed(engine::PointerPhase phase, engine::Vec2 screen, int frames = 1) {
    session->engine().input().Feed({phase, screen});
    Play(frames);
  }
  void Tap(engine::Vec2 screen) {
    Feed(engine::PointerPhase::Down, screen);
    Feed(engine::PointerPhase::Up, screen, 30);
  }
  void Drag(engine::Vec2 fromWorld, engine::Vec2 toWorld) {
    const engine::Vec2 from = ScreenOf(fromWorld + SlotPressRaise);
    const engine::Vec2 to = ScreenOf(toWorld + SlotPressRaise);
    Feed(engine::PointerPhase::Down, from);
    for (int step = 1; step <= 6; ++step) {
      const float t = static_cast<float>(step) / 6.0f;
      Feed(engine::PointerPhase::Move, from + (to - from) * t);
    }
    Feed(engine::PointerPhase::Up, to, 60);
  }
  // Taps every box on the board open.
  void OpenBoxes() {
    for (int guard = 0; guard < 20; ++guard) {
      const engine::Vec2 box = board->GetPositionBusyItemNode();
      if (box.x == Vector::Vector3Null.x && box.y == Vector::Vector3Null.y) return;
      Tap(ScreenOf(box + SlotPressRaise));
    }
    FAIL() << "a box would not open";
  }
  // Closes the panels a merge brings (the new plane, the new level) with their close buttons, once
  // each has played its opening.
  void ClosePanels() {
    for (int guard = 0; guard < 4; ++guard) {
      Play(120);
      std::vector<DialogFrame*> frames;
      session->engine().FindObjectsOfType(frames);
      DialogFrame* open = nullptr;
      for (DialogFrame* frame : frames) open = frame->IsOpen() ? frame : open;
      if (open == nullptr) return;
      Tap(open->closeButton().transform().position());
    }
  }
  int Planes() const {
    int planes = 0;
    for (int x = 0; x < board->Column(); ++x) {
      for (int y = 0; y < board->Row(); ++y) {
        // Not the reward boxes that land every 12 s meanwhile.
        const NodeComponent* node = board->GetNodeInGrid(x, y);
        planes += node != nullptr && node->GetPoolId() != PoolEnums::PoolId::BaseItemBox ? 1 : 0;
      }
    }
    return planes;
  }
  void Screenshot(const std::string& name) {
    presentation->Draw(session->engine());
    presentation->canvas().SaveScreenshot("/tmp/newcomer_" + name + ".png");
  }
  const UIMessageManagerParts& Messages() const {
    return MessageManager::Instance->gameObject().GetComponent<UIMessageManager>()->Parts();
  }

  engine::test_support::TestFolder save;
  engine::Settings settings;
  std::unique_ptr<Presentation> presentation;
  std::unique_ptr<GameSession> session;
  GameManager* board = nullptr;
};

TEST_F(NewcomerFirstMinutes, BuysOpensMergesLevelsUpAndIsToldWhenTheBoardIsFull) {
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(PlayerData::Level, 1);
  ASSERT_EQ(board->MaxNodeActive(), 4);

  for (int i = 0; i < 4; ++i) Tap(hud_layout::TapBox);
  Play(30);
  EXPECT_FALSE(board->IsFreeIndexGrid()) << "four boxes on the four open slots";
  EXPECT_LT(PlayerData::Coins, 1000.0) << "the planes were paid for";
  const double coinsAfterBuying = PlayerData::Coins;
  Screenshot("1_boxes");

  OpenBoxes();
  Screenshot("2_planes");
  ASSERT_EQ(Planes(), 4);

  for (int merge = 0; merge < 2; ++merge) {
    const std::vector<engine::Vec2> pair = board->GetRandomFreeToUseItemNode();
    ASSERT_EQ(pair.size(), 2u) << "merge " << merge;
    Drag(pair[0], pair[1]);
    Play(60);  // the star reaches the experience bar
    ClosePanels();
  }
  EXPECT_EQ(Planes(), 2);
  EXPECT_EQ(PlayerData::Level, 2) << "1 saved + 1 + 1 experience fills the first level's 3";
  EXPECT_EQ(board->MaxNodeActive(), 5) << "the new level opens a slot";
  // The first slots are all in the weapon row, which earns nothing per lap: the coins move when the
  // wave pays for a kill or takes its share for an enemy that got through.
  // Half a minute: the first kills that pay come with the wave's second level.
  for (int frame = 0; frame < 1800 && PlayerData::Coins == coinsAfterBuying; ++frame) Play(1);
  EXPECT_NE(PlayerData::Coins, coinsAfterBuying) << "the wave moved the coins";
  Screenshot("3_level_up");

  for (int guard = 0; guard < 10 && board->IsFreeIndexGrid(); ++guard) Tap(hud_layout::TapBox);
  Play(30);
  OpenBoxes();
  ASSERT_FALSE(board->IsFreeIndexGrid());
  Tap(hud_layout::TapBox);
  EXPECT_TRUE(Messages().TransformMessageHud_->gameObject().activeInHierarchy());
  EXPECT_EQ(Messages().MessageText_->text(), ApplicationLanguage::Text_description_no_more_park);
  Screenshot("4_board_full");
}

}  // namespace
}  // namespace app
