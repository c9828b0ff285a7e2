/*
 * Creates the object that holds the session's FirebaseManager and gives it all it needs: settings,
 * client, device record and wave source. The settings are read once, so the manager and its client
 * work from the same values.
 */
#include "reward/reward_setup.h"

#include <string>
#include <string_view>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/platform_device_info.h"
#include "foundation/player_data.h"
#include "reward/backend_settings.h"
#include "reward/firebase_manager.h"

void SetUpRewardBackend(engine::Engine& engine, const engine::Settings& settings, engine::MainThreadQueue& mainThread) {
  engine::GameObject& backend = engine::CreateObject(engine, "Backend");
  const BackendSettings backendSettings = ReadBackendSettings(settings);
  backend.AddComponent<FirebaseManager>(backendSettings, MakeBackendClient(backendSettings, mainThread),
                                        *engine::MakePlatformDeviceInfo(settings, [](std::string_view warning) {
                                          engine::LogWarning("{0}", warning);
                                        }),
                                        [] { return std::to_string(PlayerData::LevelRound); });
}
