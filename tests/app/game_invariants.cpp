/*
 * Compares separate records of the running game with one another: the board grid with the saved
 * levels, the saved counters with their limits, and the idle lists of the pools with the objects
 * found in the scene. The board comes in as a parameter, while saved values are read from
 * PlayerData's static members. Both pool checks start from the same gathering of filler-made
 * objects, done afresh on each call, so they describe the scene at the moment of the call.
 */
#include "engine/game_object.h"
#include "engine/transform.h"
#include "game_invariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "combat/pool_enums.h"
#include "combat/pool_manager.h"
#include "combat/pool_register.h"
#include "engine/engine_calls.h"
#include "foundation/game_config.h"
#include "foundation/player_data.h"

namespace game_invariants {
namespace {

// Infinity would pass the >= 0 test, so isfinite has to reject it; NaN fails both tests.
void ExpectBalance(const char* name, double value, int unit, const std::string& at) {
  EXPECT_TRUE(std::isfinite(value) && value >= 0.0) << name << " " << value << " at " << at;
  EXPECT_GE(unit, 0) << name << " unit at " << at;
}

// The objects that pool fillers made: they stay the fillers' children for good.
std::vector<const engine::GameObject*> PooledObjects(const engine::Engine& engine) {
  std::vector<PoolRegister*> fillers;
  engine::FindObjectsOfType(engine, fillers, true);
  std::vector<const engine::GameObject*> pooled;
  for (const PoolRegister* filler : fillers) {
    // Direct children are taken and nothing deeper, so an object moved under another parent would
    // drop out of both pool checks.
    for (const engine::Transform* child : filler->transform().children()) pooled.push_back(&child->gameObject());
  }
  return pooled;
}

}  // namespace

void ExpectBoard(const GameManager& board, const std::string& at) {
  const std::vector<SlotIndex> free = board.FreeSlots();
  for (const SlotIndex slot : free) {
    ASSERT_FALSE(board.IsOutOfGrid(slot.x, slot.y) || board.IsOutOfMaxBase(slot.x, slot.y))
        << "free slot " << slot.x << "," << slot.y << " is not open at " << at;
  }
  for (int x = 0; x < board.MaxColumn_; ++x) {
    for (int y = 0; y < board.MaxRow_; ++y) {
      const bool open = !board.IsOutOfGrid(x, y) && !board.IsOutOfMaxBase(x, y);
      if (!open) {
        // A closed slot must hold the empty mark -1 in the save; the continue below then skips the
        // node and free list checks for it.
        ASSERT_EQ(PlayerData::LoadLevelItemStatic(x, y), -1) << "closed slot " << x << "," << y << " at " << at;
        continue;
      }
      const NodeComponent* node = board.GetNodeInGrid(x, y);
      const auto listed = std::count(free.begin(), free.end(), SlotIndex{x, y});
      // The sum catches three faults at once: a slot neither listed nor occupied gives 0, one both
      // listed and occupied gives 2, and one listed twice gives 2.
      ASSERT_EQ(listed + (node != nullptr ? 1 : 0), 1) << "slot " << x << "," << y << " at " << at;
      ASSERT_EQ(PlayerData::LoadLevelItemStatic(x, y), node != nullptr ? node->GetLevel() : -1)
          << "slot " << x << "," << y << " at " << at;
    }
  }
}

void ExpectSavedCounters(const std::string& at) {
  // These are EXPECT checks, so one call reports each counter that is out of range, and none of
  // them sets HasFatalFailure().
  ExpectBalance("coins", PlayerData::Coins, PlayerData::CoinUnit, at);
  ExpectBalance("Coca", PlayerData::Coca, PlayerData::CocaUnit, at);
  EXPECT_GE(PlayerData::Diamonds, 0) << "at " << at;
  EXPECT_GE(PlayerData::Exp, 0) << "at " << at;
  EXPECT_GE(PlayerData::Level, 1) << "at " << at;
  EXPECT_LE(PlayerData::Level, GameConfig::MaxLevel_) << "at " << at;
  EXPECT_GE(PlayerData::LastLevelUnlocked, 1) << "at " << at;
  EXPECT_LE(PlayerData::LastLevelUnlocked, GameConfig::TotalItem) << "at " << at;
  EXPECT_GE(PlayerData::LevelRound, 1) << "at " << at;
  EXPECT_GE(PlayerData::HighLevelRound, PlayerData::LevelRound) << "at " << at;
}

void ExpectPoolsAccounted(const engine::Engine& engine, const std::string& at) {
  const PoolManager* pools = PoolManager::Instance;
  ASSERT_NE(pools, nullptr) << "at " << at;
  const std::vector<const engine::GameObject*> pooled = PooledObjects(engine);
  // activeSelf() is the object's own flag, so an inactive parent alone does not make an object
  // count here.
  const auto inactive = std::count_if(pooled.begin(), pooled.end(),
                                      [](const engine::GameObject* object) { return !object->activeSelf(); });
  long idle = 0;
  // Totals over the pools are compared, not one pool at a time: with 10 pooled objects of which 4
  // are inactive, the idle counts must add up to 4.
  for (std::size_t id = 0; id < PoolEnums::Count; ++id) idle += pools->IdleCount(static_cast<PoolEnums::PoolId>(id));
  // More inactive objects than idle ones: some were put away without going back to their pool, and
  // the pool makes new ones in their place. Fewer: a pool lists an object twice or one in use.
  ASSERT_EQ(inactive, idle) << "pooled objects inactive against idle in a pool, of " << pooled.size() << ", at "
                            << at;
}

void ExpectNoStrayOccupants(const engine::Engine& engine, const GameManager& board, const std::string& at) {
  int occupants = 0;
  // Column() and Row() bound this walk, whereas ExpectBoard goes up to MaxColumn_ and MaxRow_ to
  // reach closed slots too.
  for (int x = 0; x < board.Column(); ++x) {
    for (int y = 0; y < board.Row(); ++y) occupants += board.GetNodeInGrid(x, y) != nullptr ? 1 : 0;
  }
  int outOfPools = 0;
  for (const engine::GameObject* object : PooledObjects(engine)) {
    // The NodeComponent test leaves out other pooled objects in use, which occupy no slot.
    if (object->activeSelf() && object->GetComponent<NodeComponent>() != nullptr) ++outOfPools;
  }
  ASSERT_EQ(outOfPools, occupants) << "planes and boxes out of their pools against occupied slots at " << at;
}

}  // namespace game_invariants
