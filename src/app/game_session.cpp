#include "app/game_session.h"

#include <chrono>

#include "app/run_options.h"
#include "app/scenes.h"
#include "engine/audio/audio_device.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/platform_device_info.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "engine/ui/ui_pointer.h"
#include "foundation/player_data.h"
#include "reward/backend_settings.h"
#include "reward/firebase_manager.h"
#include "ui/sound_clips.h"
#include "ui/sound_manager.h"
#include "ui/sound_register.h"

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
  return services;
}

// A headless run plays on SDL's dummy driver, which consumes the mix without a sound card.
engine::AudioDeviceDef AudioFor(const RunOptions& options) {
  engine::AudioDeviceDef def;
  if (options.headless) def.driver = "dummy";
  return def;
}

// The sound service lives across scenes, with every synthesised clip registered.
void CreateSound(engine::Engine& engine, engine::AudioDevice& audio) {
  engine::GameObject& sound = engine.CreateObject("SoundManager");
  sound.AddComponent<SoundManager>(audio);
  SoundClipSet clips = MakeSoundClips();
  sound.AddComponent<SoundRegister>(std::move(clips.soundItems), std::move(clips.musicItems));
}

}  // namespace

GameSession::GameSession(const engine::Settings& settings, const RunOptions& options)
    : mainThread_([](std::string_view warning) { engine::LogWarning("{0}", warning); }),
      audio_(std::make_unique<engine::AudioDevice>(AudioFor(options))) {
  engine_ = std::make_unique<engine::Engine>(ServicesFor(settings, options, fakeClock_));
  // Every scene object reads the saved game in its own set-up, so it is loaded before the first.
  PlayerData::Load();
  // The pointer object comes first so that every Update sees this frame's UI presses settled.
  engine::GameObject& pointer = engine_->CreateObject("UIPointer");
  pointer.AddComponent<engine::UIPointer>();
  engine_->DontDestroyOnLoad(pointer);
  // After the saved game, whose sound and music switches it applies.
  CreateSound(*engine_, *audio_);
  engine::GameObject& backend = engine_->CreateObject("Backend");
  const BackendSettings backendSettings = ReadBackendSettings(settings);
  backend.AddComponent<FirebaseManager>(backendSettings, MakeBackendClient(backendSettings, mainThread_),
                                        *engine::MakePlatformDeviceInfo(settings, [](std::string_view warning) {
                                          engine::LogWarning("{0}", warning);
                                        }),
                                        [] { return std::to_string(PlayerData::LevelRound); });
  RegisterScenes(*engine_, engine::DataFiles(options.dataDir));
  engine_->LoadScene(settings.GetText("scene", kFirstScene));
}

GameSession::~GameSession() = default;

void GameSession::Frame(float seconds) {
  engine_->Step(seconds);
  mainThread_.Pump();
}

}  // namespace app
