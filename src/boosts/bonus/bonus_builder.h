#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class BonusData;
class BonusManager;

// Builds the floating bonus, hidden: the balloon with its reward and currency icons on a drift over
// the field, and its video offer, hidden, in a dialog frame. Its manager goes on managers; table must
// outlive it. The art comes from RegisterDialogArt, RegisterHudArt and RegisterBoostsArt.
BonusManager& BuildBonus(engine::Engine& engine, engine::GameObject& managers, const BonusData& table);
