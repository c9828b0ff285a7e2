#pragma once

#include "engine/data_files.h"
#include "engine/settings.h"
#include "foundation/scene_setup.h"

namespace engine {
class Engine;
}

namespace app {

// The game's scene: the camera over the field and each feature of the game built by its own set-up
// function (foundation/scene_setup.h says how a feature sets itself up), in the order Build gives.
// The camera shows 20 world units of height (y from -10 to 10) and 11.25 of width on the 540 x 960
// screen, 48 pixels a unit; board/board_setup.h and combat/combat_setup.h say where their objects
// sit in that field.
class GameScene {
 public:
  // data: the folder the tables are read from, the first time the scene is built; settings: the
  // run's, which the features read at every build; headless: the run has no window.
  GameScene(engine::DataFiles data, engine::Settings settings, bool headless);
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  // Builds the scene's objects. Throws the loader's error (engine::DataFileError, DataError) when a
  // table is missing or bad, which stops the game at its start.
  void Build(engine::Engine& engine);

 private:
  engine::DataFiles Data_;
  engine::Settings Settings_;
  bool Headless_;
  // The tables the features load at the first build, kept for the session: the managers of every
  // build point into them.
  SceneKeep Kept_;
};

}  // namespace app
