#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
struct MissionTables;
class UIMissionManager;

// Builds the mission dialog, hidden, in its dialog frame: the daily list with its out-of-missions
// notice and countdown, then the list of missions that never reset, each row made from one
// template (icon, line, bar, rewards, claim button), one row per kind of tables. The dialog's
// manager goes on managers, where it follows the missions while the dialog is hidden. The art comes
// from RegisterDialogArt, RegisterHudArt and RegisterMissionArt.
UIMissionManager& BuildMissionDialog(engine::Engine& engine, engine::GameObject& managers, const MissionTables& tables);
