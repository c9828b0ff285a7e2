// What the page's tests and measurements read of the running game, through the module's exports:
// frames played and their cost, and the board's slots where a finger would touch them.
#include <emscripten/emscripten.h>

#include <string>

#include "app/web/page_game.h"
#include "board/box_behaviour.h"
#include "board/game_manager.h"
#include "engine/camera.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/render/letterbox.h"
#include "foundation/loading_manager.h"

extern "C" {

// Game frames played since the page started.
EMSCRIPTEN_KEEPALIVE double squadron_frames_played() {
  const app::PageGame* game = app::RunningPageGame();
  return game != nullptr ? static_cast<double>(game->frames) : 0.0;
}

// The ms a frame's update and drawing take in the page (averaged over about 30 frames); the rest
// of a frame is the browser's, the GPU's and the wait for the next animation frame.
EMSCRIPTEN_KEEPALIVE double squadron_frame_work_ms() {
  const app::PageGame* game = app::RunningPageGame();
  return game != nullptr ? game->frameWorkMs : 0.0;
}

// The board as JSON: {"ready": whether it takes touches now (the loading screen, which takes every
// press while it fades, gone), "slots": [{"x", "y" (column and row),
// "left", "top" (the slot's centre in the canvas's CSS pixels), "item": "" | "box" | "plane",
// "level"}]}; {"ready": false, "slots": []} before the board exists. The text lives until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* squadron_board() {
  static std::string json;
  json = "{\"ready\":";
  const GameManager* board = GameManager::Instance;
  const app::PageGame* game = app::RunningPageGame();
  const engine::Camera* camera = engine::Camera::main();
  if (board == nullptr || game == nullptr || camera == nullptr) return (json += "false,\"slots\":[]}").c_str();
  const LoadingManager* loader = LoadingManager::Instance;
  const bool loading = loader != nullptr && loader->gameObject().activeSelf();
  json += !loading && board->IsReady() && board->IsTouchReady() ? "true" : "false";
  json += ",\"slots\":[";
  const engine::Letterbox letterbox = game->window.CurrentLetterbox();
  bool first = true;
  for (int x = 0; x < board->Column(); ++x) {
    for (int y = 0; y < board->Row(); ++y) {
      if (board->IsOutOfMaxBase(x, y)) continue;
      const engine::Vec2 screen = camera->WorldToScreenPoint(board->GetPositionWithIndex(x, y));
      const engine::PointF css = letterbox.ToOutput({screen.x, screen.y});
      const NodeComponent* node = board->GetNodeInGrid(x, y);
      const auto* box = dynamic_cast<const BoxBehaviour*>(node);
      const char* item = node == nullptr ? "" : box != nullptr ? (box->IsReady ? "box" : "falling") : "plane";
      if (!first) json += ',';
      first = false;
      engine::AppendFormat(json, R"({"x":{0},"y":{1},"left":{2},"top":{3},"item":"{4}","level":{5}})",
                           {x, y, css.x, css.y, item, node != nullptr && box == nullptr ? node->GetLevel() : 0});
    }
  }
  return (json += "]}").c_str();
}

}  // extern "C"
