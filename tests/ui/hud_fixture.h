#pragma once
// A game scene around the HUD: the saved state loaded from an empty store, the application
// controller with the shipped tables, the language, the time hub, both buses, a main camera, a
// message manager that records its alerts, and the HUD itself as BuildHud makes it; plus a
// headless screen to draw it on.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/game_tables.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/data_files.h"
#include "engine/engine_calls.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/memory_preferences.h"
#include "engine/random.h"
#include "engine/render/art_cache.h"
#include "engine/render/canvas.h"
#include "engine/render/font_locator.h"
#include "engine/render/text_cache.h"
#include "engine/scene/render_context.h"
#include "engine/scene/scene_renderer.h"
#include "engine/ui/ui_pointer.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/message_manager_interface.h"
#include "foundation/mission_event_dispatcher.h"
#include "foundation/player_data.h"
#include "foundation/time_manager.h"
#include "foundation/unit.h"
#include "harness/owned_engine.h"
#include "support/data_folder.h"
#include "ui/hud_art.h"
#include "ui/hud_builder.h"
#include "ui/ui_game_manager.h"

namespace hud_test {

using engine::test_support::ShippedDataFolder;

inline constexpr float FrameSeconds = 1.0f / 60.0f;

// The alert banner, reduced to the texts it was asked to show.
class RecordedMessages final : public engine::Component, public IMessageManager {
 public:
  void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
  bool IsRateAsked() const override { return false; }
  void AskRate(std::string_view, std::string_view) override {}
  std::vector<std::string> shown;
};

// The shipped player-level table as the application controller reads it.
class LevelTable final : public ILevelTable {
 public:
  explicit LevelTable(const LevelData& levels) : levels_(&levels) {}
  int GetExpWithLevel(int level) const override { return levels_->GetExpWithLevel(level); }
  int GetMaxLevel() const override { return levels_->GetMaxLevel(); }

 private:
  const LevelData* levels_;
};

class HudFixture : public testing::Test {
 public:
  HudFixture() : tables_(GameTables::Load(engine::DataFiles(ShippedDataFolder()))) {
    units_ = Unit::FromJsonText(engine::DataFiles(ShippedDataFolder()).ReadText("units.json"), "units.json");
    PlayerData::Load();
    pointer = &engine::CreateObject(engine, "pointer").AddComponent<engine::UIPointer>();
    engine::GameObject& managers = engine::CreateObject(engine, "managers");
    managers.AddComponent<ActionEventDispatcher>();
    managers.AddComponent<MissionEventDispatcher>();
    managers.AddComponent<TimeManager>();
    managers.AddComponent<ApplicationLanguage>(engine::DataFiles(ShippedDataFolder()));
    app = &managers.AddComponent<ApplicationManager>(
        ApplicationTables{.LevelData_ = &levels_, .ItemNodeGroupData_ = &tables_.ItemNodes, .Unit_ = &units_});
    messages = &managers.AddComponent<RecordedMessages>();
    engine::GameObject& cameraObject = engine::CreateObject(engine, "Main Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;
    RegisterHudArt(art);
  }

  // The HUD as the game scene has it; it starts on the next frame.
  UIGameManager& BuildTheHud() {
    hud = &BuildHud(engine, HudTables{.ItemNodes = &tables_.ItemNodes, .ItemImages = &tables_.ItemImages});
    return *hud;
  }

  void Step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) engine::Step(engine, FrameSeconds);
  }
  // Frames until `seconds` of game time have passed.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FrameSeconds + 0.5f)); }

  void Tap(engine::Vec2 at) {
    engine::InputOf(engine).Feed({engine::PointerPhase::Down, at});
    Step();
    engine::InputOf(engine).Feed({engine::PointerPhase::Up, at});
    Step();
  }

  void Render() {
    canvas.BeginFrame({18, 28, 52, 255});
    renderer.Draw(engine, context);
  }
  std::vector<std::uint32_t> Pixels() {
    int width = 0;
    int height = 0;
    return canvas.ReadPixels(&width, &height);
  }

  const GameTables& tables() const { return tables_; }

 private:
  static engine::EngineServices Services() {
    engine::EngineServices services;
    services.preferences = std::make_unique<engine::MemoryPreferences>();
    services.clock = std::make_unique<engine::FakeClock>();
    services.random = std::make_unique<engine::SeededRandom>(7);
    return services;
  }

  GameTables tables_;
  LevelTable levels_{tables_.Levels};
  Unit units_;

 public:
  // Members die in reverse: the engine's objects go before the caches their texts use.
  engine::Canvas canvas{540, 960};
  engine::ArtCache art{canvas};
  engine::TextCache texts{canvas, engine::FontSearch{}};
  engine::RenderContext context{canvas, art, texts};
  engine::SceneRenderer renderer;
  engine::test_support::OwnedEngine engine{Services()};
  engine::UIPointer* pointer = nullptr;
  engine::Camera* camera = nullptr;
  ApplicationManager* app = nullptr;
  RecordedMessages* messages = nullptr;
  UIGameManager* hud = nullptr;
};

}  // namespace hud_test
