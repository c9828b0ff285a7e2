#pragma once

#include <memory>

#include "app/game_session.h"
#include "app/presentation.h"
#include "engine/render/window.h"

namespace engine {
class Settings;
}

namespace app {

struct RunOptions;

// Everything one web page's game owns, for as long as the page lives.
struct PageGame {
  PageGame(const engine::Settings& settings, const RunOptions& options);

  engine::Window window;
  Presentation presentation;
  std::unique_ptr<GameSession> session;  // after the presentation, whose caches outlive its objects
  double lastFrameMs = 0;                // page clock at the last frame
  int swapInterval = 1;                  // animation frames per game frame
  long long frames = 0;                  // game frames played
  double frameWorkMs = 0;                // ms a frame's update and drawing take, averaged over about 30
};

// The page's game once PlayInWindow has started it, else nullptr.
PageGame* RunningPageGame();

}  // namespace app
