#pragma once

namespace engine {
class Engine;
class MainThreadQueue;
class Settings;
}  // namespace engine

// The reward backend's door for the session, which lives across scenes: the FirebaseManager over a
// client of the backend the settings name (ReadBackendSettings), this device's record, and the
// player's round as the wave it reports. The client's answers wait in mainThread, which must
// outlive the engine, until the session pumps them.
void SetUpRewardBackend(engine::Engine& engine, const engine::Settings& settings, engine::MainThreadQueue& mainThread);
