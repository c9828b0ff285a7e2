#pragma once
// The pieces BuildHud assembles; each creates its objects under the HUD canvas and wires them to
// the manager.

namespace engine {
class Engine;
class Transform;
}  // namespace engine
class UIGameManager;

namespace hud_builder {

// Level badge, experience bar, diamonds and Coca with their shop buttons.
void BuildTopBar(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud);
// The small "+" buttons on the diamond and Coca plates.
void BuildCurrencyButtons(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud);
// The top strip's picture, the coin counter and the profit line, in the world.
void BuildCoinCounter(engine::Engine& engine, UIGameManager& hud);
// The bottom strip with the tap box, the reward-box timer and the buttons either side.
void BuildBottomBar(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud);
// The side columns of panel buttons.
void BuildSideButtons(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud);
// The new-wave and game-over banners, hidden.
void BuildBanners(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud);

}  // namespace hud_builder
