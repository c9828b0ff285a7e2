#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class LevelPlayerManager;
class UnlockManager;
struct UnlockTables;

// Builds the level-up panel, hidden, in its dialog frame; its manager goes on managers. The art
// comes from RegisterDialogArt and RegisterHudArt.
LevelPlayerManager& BuildLevelUpPanel(engine::Engine& engine, engine::GameObject& managers);

// Builds the unlock panel, hidden, in its dialog frame, reading tables (which must outlive it);
// its manager goes on managers. The plane pictures come from the board's art.
UnlockManager& BuildUnlockPanel(engine::Engine& engine, engine::GameObject& managers, const UnlockTables& tables);
