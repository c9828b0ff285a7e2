#pragma once

#include "board/node_component.h"
#include "combat/idle.h"

namespace engine {
class SpriteRenderer;
}
class BasePlaneMoving;
class WeaponBehaviour;

// A plane standing in a board slot: what the board asks of it. Its row decides its job: row 0
// carries the weapon, the other rows earn per lap. Every enabled plane counts its profit per second
// in the earnings total and runs a lap routine, but only a plane off the weapon row is paid for its
// laps; only a plane in the weapon row fires (its weapon runs everywhere, paused elsewhere).
class BasePlaneComponent : public NodeComponent, public IIdle {
 public:
  // Stores the data and the id, shows the image, arms the weapon with the level's row, starts
  // paused as dropped planes are, and reads the upgrade count.
  NodeComponent& Init(const ItemNodeData* itemNodeData) override;
  // Also notes whether the row earns laps (every row but the weapon row) and resumes the weapon in
  // the weapon row only.
  NodeComponent& SetIndex(int xColumn, int yRow) override;
  // Joins the earnings and starts the weapon; shows the image.
  NodeComponent& SetEnable() override;
  // Leaves the earnings and stops the weapon; hides the image, which is back in the occupants'
  // layer for its next time out of the pool.
  NodeComponent& SetDisable() override;
  NodeComponent& SetBusy(bool isBusy) override;
  bool IsBusy() const override { return IsMinerGold; }
  // force_resume_state resumes the weapon at once (a held plane fires wherever it is); otherwise
  // only a change of state counts: true resumes in the weapon row only, false pauses. Laps go on.
  void SetStatePause(bool state, bool force_resume_state) override;
  void SetDragged(bool isDragged) override;
  // Also gives the weapon the level's upgrade count.
  void RefreshLevel() override;
  // The tap reward: a tenth of one lap's base value, at least 1 coin, flown to the coin counter.
  NodeComponent& TouchHit() override;
  // A plane whose moving copy is out calls it back: the copy leaves the earnings and flies home
  // (GameManager::SetItemBackToNode). Without one, nothing.
  NodeComponent& TouchBusy() override;
  // Links the plane to its moving copy (none: no copy is out).
  void SetPlaneMoving(BasePlaneMoving* moving) { BasePlaneMoving_ = moving; }

  // IIdle: the lap earnings.
  void IdleRegister() override;
  void IdleUnRegister() override;
  // Pays one lap off the weapon row: the lap's base value with the level's upgrades and the earning
  // bonuses, at least 1 coin, shown rising at the plane and added at once.
  void EarnCoins() override;
  engine::Vec2 GetPosition() const override { return NodeComponent::GetPosition(); }
  bool IsStop() const override { return !IsIdleGold; }

  // Resumes the weapon in the weapon row, pauses it elsewhere.
  void RefreshIndexActiveWeapon(int row);
  // After each volley: the plane kicks back to 1.3 times its size and settles over 0.1 s.
  void WeaponBehaviourOnOnShooter();

  // True while the plane stands outside the weapon row and so earns per lap.
  bool IsEarningRow() const { return IsIdleMinerGold; }
  // The last state given to SetStatePause: true lets the weapon run (false after a forced resume).
  bool LastPauseState() const { return IsIdlePause; }

  // The tap reward of this plane as (value, unit), before it is paid.
  void GetTapReward(double& value, int& unit) const;
  // One lap's pay of this plane as (value, unit), before it is paid.
  void GetLapReward(double& value, int& unit) const;
  // True while the plane counts in the earnings and runs its lap routine.
  bool IsRegistered() const { return IsIdleGold; }

  // Scene data.
  engine::SpriteRenderer* sprite_renderer = nullptr;  // the plane's image
  WeaponBehaviour* weapon_behaviour = nullptr;

 private:
  bool IsMinerGold = false;
  bool IsIdleGold = false;
  bool IsIdlePause = false;
  bool IsIdleMinerGold = false;
  BasePlaneMoving* BasePlaneMoving_ = nullptr;
};
