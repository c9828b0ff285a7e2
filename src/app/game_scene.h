#pragma once

#include <memory>
#include <string_view>

#include "engine/data_files.h"

namespace engine {
class Engine;
}
struct CombatTables;
struct GameTables;
class LevelTableView;
class RandomRewardView;
class Unit;

namespace app {

// The game's scene: the camera over the field, the managers built so far (the application
// controller with its tables, the language, the per-frame hub, the buses, the pools and the effects
// front), the merge board with its armed planes, templates, delete area and death zone, and the
// combat (AddCombat: earnings, lap routines, bullets, enemy waves and their pools).
//
// Field: the camera shows 20 world units of height (y from -10 to 10) and 11.25 of width on the
// 540 x 960 screen, 48 pixels a unit. The board is a 4 x 5 grid of 2.1 x 1.8 slots 0.3 apart,
// centred at (0, -3.45): full, its rows sit at y 0.75 (the weapon row) down to -7.65. Enemies have
// the field above it. The death zone lies across the field at y 0.3, just below the weapon row of
// the full board, and the delete area sits in the bottom-right corner at (3.9, -9.1).
class GameScene {
 public:
  // The unit suffix table, beside the tables of GameTables.
  static constexpr std::string_view UnitsFile = "units.json";

  // data: the folder the tables are read from, the first time the scene is built.
  explicit GameScene(engine::DataFiles data);
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  // Builds the scene's objects. Throws the loader's error (engine::DataFileError, DataError) when a
  // table is missing or bad, which stops the game at its start.
  void Build(engine::Engine& engine);

 private:
  engine::DataFiles Data_;
  // Loaded once and kept for the life of the session: the managers point into them.
  std::unique_ptr<GameTables> Tables_;
  std::unique_ptr<CombatTables> CombatTables_;
  std::unique_ptr<Unit> Units_;
  std::unique_ptr<LevelTableView> LevelView_;
  std::unique_ptr<RandomRewardView> RewardBoxView_;
  std::unique_ptr<RandomRewardView> TouchBoxView_;
};

}  // namespace app
