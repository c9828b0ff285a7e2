#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class CocaManager;

// Builds the Coca exchange, hidden, in its dialog frame: the Coca picture, the amount's field between
// the minus and plus buttons, the price in coins, the Min and Max buttons and the exchange button.
// Its manager goes on managers. The art comes from RegisterDialogArt, RegisterHudArt and
// RegisterCocaArt.
CocaManager& BuildCocaDialog(engine::Engine& engine, engine::GameObject& managers);
