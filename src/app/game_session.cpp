#include "app/game_session.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "app/run_options.h"
#include "app/scenes.h"
#include "board/game_tables.h"
#include "board/level_data.h"
#include "engine/audio/audio_device.h"
#include "engine/clock.h"
#include "engine/data_files.h"
#include "engine/engine.h"
#include "engine/engine_calls.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "engine/ui/ui_pointer.h"
#include "foundation/application_setup.h"
#include "foundation/player_data.h"
#include "foundation/unit.h"
#include "reward/reward_setup.h"
#include "services/ad_settings.h"
#include "services/house_ads.h"
#include "ui/sound_setup.h"

namespace app {
namespace {

engine::EngineServices ServicesFor(const engine::Settings& settings, const RunOptions& options,
                                   engine::FakeClock*& fakeClock) {
  engine::EngineServices services;
  if (options.headless) {
    auto clock = std::make_unique<engine::FakeClock>();
    fakeClock = clock.get();
    services.clock = std::move(clock);
    services.random = std::make_unique<engine::SeededRandom>(options.seed);
  } else {
    services.clock = std::make_unique<engine::SystemClock>();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    services.random = std::make_unique<engine::SeededRandom>(static_cast<std::uint64_t>(now.count()));
  }
  services.preferences = std::make_unique<engine::SqlitePreferences>(engine::SqlitePreferences::DefaultFile(settings));
  services.ads = std::make_unique<HouseAds>(ReadHouseAdOptions(settings, options.headless));
  return services;
}

// The sizes of the tables a saved value is checked against; read before the first scene, as the save is.
SavedRanges RangesOfTables(const engine::DataFiles& data) {
  const LevelData levels = LevelData::FromJson(data.ReadJson(GameTables::LevelsFile), GameTables::LevelsFile);
  const Unit units = Unit::FromJson(data.ReadJson(UnitsFile), UnitsFile);
  return {.MaxLevel = levels.GetMaxLevel(), .MaxUnit = static_cast<int>(units.UnitProperties().size())};
}

// A headless run plays on SDL's dummy driver, which consumes the mix without a sound card.
engine::AudioDeviceDef AudioFor(const RunOptions& options) {
  engine::AudioDeviceDef def;
  if (options.headless) def.driver = "dummy";
  return def;
}

}  // namespace

GameSession::GameSession(const engine::Settings& settings, const RunOptions& options)
    : mainThread_([](std::string_view warning) { engine::LogWarning("{0}", warning); }),
      audio_(std::make_unique<engine::AudioDevice>(AudioFor(options))) {
  engine_ = std::make_unique<engine::Engine>(ServicesFor(settings, options, fakeClock_));
  const engine::DataFiles data(options.dataDir);
  // Every scene object reads the saved game in its own set-up, so it is loaded before the first.
  PlayerData::Load(RangesOfTables(data));
  // The pointer object comes first so that every Update sees this frame's UI presses settled.
  engine::GameObject& pointer = engine::CreateObject(*engine_, "UIPointer");
  pointer.AddComponent<engine::UIPointer>();
  engine::DontDestroyOnLoad(pointer);
  // After the saved game, whose sound and music switches it applies.
  SetUpSound(*engine_, *audio_);
  // Its answers come back through the main-thread queue, which outlives the engine.
  SetUpRewardBackend(*engine_, settings, mainThread_);
  RegisterScenes(*engine_, data, settings, options.headless);
  engine::LoadScene(*engine_, options.scene);
}

GameSession::~GameSession() = default;

void GameSession::Frame(float seconds) {
  engine::Step(*engine_, seconds);
  mainThread_.Pump();
  saveKeeper_.Tick(seconds);
}

void GameSession::Quit() { SaveKeeper::Quit(*engine_); }

}  // namespace app
