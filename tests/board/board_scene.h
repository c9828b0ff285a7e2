#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "board/game_manager.h"
#include "board/image_tables.h"
#include "board/item_node_group_data.h"
#include "board/level_data.h"
#include "board/random_reward.h"
#include "board/table_views.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "harness/owned_engine.h"

namespace engine {
class Camera;
}
class NodeComponent;
class NodeGridComponent;

// Readable failures for the board's values.
inline void PrintTo(const SlotIndex& slot, std::ostream* out) { *out << "(" << slot.x << ", " << slot.y << ")"; }
namespace engine {
inline void PrintTo(const Vec2& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }
}  // namespace engine

struct BoardSceneOptions {
  // Open slots by player level; the default opens the whole grid.
  std::vector<LevelData::LevelProperty> levels = {{.Level = 1, .LevelUpExp = 3, .MaxItem = 20}};
  int planeCopies = 2;         // start copies per plane level (the pools grow on demand)
  int levelWithoutPlanes = 0;  // a plane level whose pool has no copies and cannot grow (0: none)
};

// A board scene for the tests, driven through the real pointer input: a camera over the 540 x 960
// screen, the buses, the application controller (reward boxes hold level 1 until level 2 is
// unlocked, then levels 1 and 2 alike), the pools with plane and box templates, the delete area, the
// death zone and the board, on a 4 x 5 grid. Plane level n takes pool Item_n, lasts 3 s a lap, earns n a second and
// grants n experience. Building it plays the first frame, so the board has started.
class BoardScene {
 public:
  using Options = BoardSceneOptions;

  static constexpr float FrameSeconds = 1.0f / 60.0f;
  static constexpr engine::Vec2 GridCentre{0.0f, -2.9f};
  static constexpr engine::Vec2 DeleteAreaCentre{0.0f, -9.0f};
  static constexpr engine::Vec2 DeleteAreaSize{3.2f, 1.6f};
  static constexpr float DeathZoneY = 0.4f;

  // Options that open maxItem slots at every player level.
  static Options Opening(int maxItem);

  // An engine over store (a fresh in-memory one when none); PlayerData is loaded from it first.
  explicit BoardScene(std::unique_ptr<engine::Preferences> store = nullptr, Options options = {});
  ~BoardScene();

  // Pointer steps at world points, each followed by one frame.
  void Press(engine::Vec2 world);
  void MoveTo(engine::Vec2 world);
  void Release(engine::Vec2 world);
  // Press and release in one frame.
  void Tap(engine::Vec2 world);
  // Press at from, move to `to` in a few frames, release there.
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void PlayFrames(int frames);
  // Plays long enough for every board animation (drop-in, merge, return) to end.
  void Settle() { PlayFrames(60); }

  engine::Vec2 Slot(int x, int y) const { return board->GetPositionWithIndex(x, y); }
  // The cell of slot (x, y) of the full grid.
  const NodeGridComponent& Cell(int x, int y) const;
  // The level of the slot's occupant, -1 when empty.
  int LevelAt(int x, int y) const;
  // True when the slot holds an unopened box.
  bool IsBoxAt(int x, int y) const;
  // The whole board as levels, [column][row] over the full grid; boxes count as their level.
  std::vector<std::vector<int>> Levels() const;
  // The saved level of every slot, [column][row].
  std::vector<std::vector<int>> SavedLevels() const;
  // Drops a box of level into a free slot and lets it land; returns its slot.
  SlotIndex DropBox(int level);
  // Places a plane of level in slot (x, y) as an opened box would.
  void PlacePlane(int level, int x, int y);

  ItemNodeGroupData planes;
  LevelData levels;
  ItemNodeImage planeImages;
  RandomReward boxOdds;
  LevelTableView levelView{levels};
  RandomRewardView boxOddsView{boxOdds};
  engine::test_support::OwnedEngine engine;
  engine::Camera* camera = nullptr;
  GameManager* board = nullptr;

 private:
  void Feed(engine::PointerPhase phase, engine::Vec2 world);
};
