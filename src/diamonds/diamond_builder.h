#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class DiamondManager;
struct DiamondPackData;

// Builds the diamond shop, hidden, in its dialog frame: the free pack's row (its diamonds, badge and
// button) and the countdown under it. Its manager goes on managers. The art comes from
// RegisterDialogArt and RegisterHudArt.
DiamondManager& BuildDiamondDialog(engine::Engine& engine, engine::GameObject& managers, const DiamondPackData& freePack);
