#pragma once
// The HUD over the board's test scene (tests/board/board_scene.h): the board with its pools and
// the application controller, plus what the HUD needs beside them (the time hub, the language, a
// message manager that records its alerts) and the HUD as BuildHud makes it, started.

#include <gtest/gtest.h>

#include <utility>

#include "board/board_scene.h"
#include "board/game_tables.h"
#include "engine/data_files.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/art_cache.h"
#include "engine/render/canvas.h"
#include "engine/render/font_locator.h"
#include "engine/render/text_cache.h"
#include "engine/scene/render_context.h"
#include "engine/scene/scene_renderer.h"
#include "foundation/application_language.h"
#include "foundation/time_manager.h"
#include "hud_fixture.h"
#include "ui/hud_art.h"
#include "ui/hud_builder.h"
#include "ui/ui_game_manager.h"

namespace hud_test {

class HudOverBoard : public testing::Test {
 protected:
  explicit HudOverBoard(int openSlots = 4) : HudOverBoard(BoardScene::Opening(openSlots)) {}
  explicit HudOverBoard(BoardScene::Options options)
      : tables(GameTables::Load(engine::DataFiles(ShippedDataFolder()))), scene(nullptr, std::move(options)) {
    engine::GameObject& managers = engine::CreateObject(scene.engine, "HUD Managers");
    managers.AddComponent<TimeManager>();
    managers.AddComponent<ApplicationLanguage>(engine::DataFiles(ShippedDataFolder()));
    messages = &managers.AddComponent<RecordedMessages>();
    hud = &BuildHud(scene.engine, HudTables{.ItemNodes = &tables.ItemNodes, .ItemImages = &tables.ItemImages});
    scene.PlayFrames(1);
  }

  // Unopened boxes on the board.
  int Boxes() const {
    int boxes = 0;
    for (int x = 0; x < scene.board->Column(); ++x) {
      for (int y = 0; y < scene.board->Row(); ++y) boxes += scene.IsBoxAt(x, y) ? 1 : 0;
    }
    return boxes;
  }
  // Fills every open slot with a level-1 plane.
  void FillBoard() {
    for (const SlotIndex& slot : scene.board->FreeSlots()) scene.PlacePlane(1, slot.x, slot.y);
    ASSERT_FALSE(scene.board->IsFreeIndexGrid());
  }
  void PlaySeconds(float seconds) { scene.PlayFrames(static_cast<int>(seconds / BoardScene::FrameSeconds + 0.5f)); }
  // A tap on the screen (pixels), as the finger gives it.
  void TapScreen(engine::Vec2 screen) {
    engine::InputOf(scene.engine).Feed({engine::PointerPhase::Down, screen});
    scene.PlayFrames(1);
    engine::InputOf(scene.engine).Feed({engine::PointerPhase::Up, screen});
    scene.PlayFrames(1);
  }

  // Declared first, so that they outlive the scene's texts and the HUD's tables.
  engine::Canvas canvas{540, 960};
  engine::ArtCache art{canvas};
  engine::TextCache texts{canvas, engine::FontSearch{}};
  engine::RenderContext context{canvas, art, texts};
  engine::SceneRenderer renderer;
  GameTables tables;
  BoardScene scene;
  RecordedMessages* messages = nullptr;
  UIGameManager* hud = nullptr;
};

}  // namespace hud_test
