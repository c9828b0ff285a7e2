#pragma once
// The pieces BuildHud assembles; each creates its objects under the HUD canvas and wires them to
// the manager.

namespace engine {
class Engine;
class Transform;
}  // namespace engine
class UIGameManager;

namespace hud_builder {

// Level badge, experience bar, reward-box timer, diamonds and Coca with their shop buttons.
void BuildTopBar(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud);
// The small "+" buttons on the diamond and Coca plates.
void BuildCurrencyButtons(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud);
// The pictures of both strips, the coin counter and the profit line, in the world.
void BuildWorldPieces(engine::Engine& engine, UIGameManager& hud);
// The bottom strip's buttons and the tap box.
void BuildBottomBar(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud);
// The side columns of panel buttons.
void BuildSideButtons(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud);
// The new-wave and game-over banners, hidden.
void BuildBanners(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud);

}  // namespace hud_builder
