#pragma once

#include <string_view>

#include "combat/pool_enums.h"
#include "engine/component.h"
#include "engine/vec2.h"

struct ItemNodeData;

// Anything that stands in a board slot, and the slot's cell itself: a plane, a box or a cell. The
// board drives every kind through these operations; each kind overrides the ones it cares about.
// Operations that change the node return it, so that calls chain:
//   node.SetIndex(x, y).SetPosition(p).SetBusy(false).Init(data).SetEnable();
class NodeComponent : public engine::Component {
 public:
  // Stores the plane level's data (none for a cell) and takes the object's id.
  virtual NodeComponent& Init(const ItemNodeData* itemNodeData);
  // A tap on a busy occupant (an unopened box).
  virtual NodeComponent& TouchBusy() { return *this; }
  // A tap on a free occupant (a plane).
  virtual NodeComponent& TouchHit() { return *this; }
  // The object's world position.
  virtual engine::Vec2 GetPosition() const;
  virtual NodeComponent& SetEnable() { return *this; }
  // Moves the object to a world position.
  virtual NodeComponent& SetPosition(engine::Vec2 position);
  // Stores the slot the node stands in.
  virtual NodeComponent& SetIndex(int xColumn, int yRow);
  virtual NodeComponent& SetDisable() { return *this; }
  virtual NodeComponent& SetBusy(bool /*isBusy*/) { return *this; }
  virtual NodeComponent& SetUnbox(bool isUnbox);
  // Pauses or resumes what the node does on its own (a plane's weapon).
  virtual void SetStatePause(bool /*state*/, bool /*force_resume_state*/) {}
  // Draws the node above everything on the board while the finger carries it (true), in its own
  // layer again once it has landed (false).
  virtual void SetDragged(bool /*isDragged*/) {}
  // Re-reads the upgrade count of the node's plane level.
  virtual void RefreshLevel();
  // Hands the object back to its pool.
  virtual void ReturnToPool();
  // True for a node the player cannot drag: on the board, an unopened box.
  virtual bool IsBusy() const { return true; }
  virtual PoolEnums::PoolId GetPoolId() const;
  virtual std::string_view GetKey() const { return {}; }
  // True for an opened plane, false for a box.
  virtual bool IsUnbox() const { return is_unbox; }

  int GetIndexX() const { return XColumn_; }
  int GetIndexY() const { return YRow_; }
  // The plane level, 0 without data.
  int GetLevel() const;
  // The experience a merge into this level grants, 0 without data.
  int GetExp() const;
  // The object's id, unique among live objects.
  int GetId() const { return IndexId_; }
  const ItemNodeData* GetItemNodeData() const { return ItemNodeData_; }
  int GetLevelUpgrade() const { return level_upgrade; }

 protected:
  const ItemNodeData* ItemNodeData_ = nullptr;
  int IndexId_ = -1;
  int XColumn_ = 0;
  int YRow_ = 0;
  bool is_unbox = false;
  int level_upgrade = 0;
};
