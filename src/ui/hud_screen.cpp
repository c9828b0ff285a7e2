/*
 * Converts screen points to world points, asking for the main camera on each call.
 */
#include "ui/hud_screen.h"

#include "engine/camera.h"

engine::Vec2 HudWorldOfScreen(engine::Vec2 screen) {
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
}
