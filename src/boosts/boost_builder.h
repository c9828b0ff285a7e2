#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class BoostData;
class BoostManager;

// Builds the booster panel, hidden, in its dialog frame: a line on what a time jump is, then a row
// per time jump of jumps (its icon, its days, its coins and a diamond buy button). Its manager goes
// on managers; jumps must outlive it. The art comes from RegisterDialogArt, RegisterHudArt and
// RegisterBoostsArt.
BoostManager& BuildBoostDialog(engine::Engine& engine, engine::GameObject& managers, const BoostData& jumps);
