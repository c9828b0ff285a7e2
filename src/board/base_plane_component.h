#pragma once

#include "board/node_component.h"

namespace engine {
class SpriteRenderer;
}

// A plane standing in a board slot: what the board asks of it. Its row decides its job: row 0
// carries the weapon, the other rows earn per lap. The earning lap (IIdle with GameIdleAction and
// EarningManager) and the weapon (WeaponBehaviour) attach to SetEnable / SetDisable, SetIndex and
// SetStatePause, where the pause state below is already kept for them.
class BasePlaneComponent : public NodeComponent {
 public:
  // Stores the data and the id, shows the image, starts paused as dropped planes are, and reads
  // the upgrade count.
  NodeComponent& Init(const ItemNodeData* itemNodeData) override;
  // Also notes whether the row earns laps (every row but the weapon row).
  NodeComponent& SetIndex(int xColumn, int yRow) override;
  // Shows the image.
  NodeComponent& SetEnable() override;
  // Hides the image.
  NodeComponent& SetDisable() override;
  NodeComponent& SetBusy(bool isBusy) override;
  bool IsBusy() const override { return IsMinerGold; }
  // force_resume_state resumes at once; otherwise only a change of state counts.
  void SetStatePause(bool state, bool force_resume_state) override;
  // The tap reward: a tenth of one lap's base value, at least 1 coin, flown to the coin counter.
  NodeComponent& TouchHit() override;

  // True while the plane stands outside the weapon row and so earns per lap.
  bool IsEarningRow() const { return IsIdleMinerGold; }
  // The last state given to SetStatePause: true lets the weapon run (false after a forced resume).
  bool LastPauseState() const { return IsIdlePause; }

  // The tap reward of this plane as (value, unit), before it is paid.
  void GetTapReward(double& value, int& unit) const;

  // Scene data.
  engine::SpriteRenderer* sprite_renderer = nullptr;  // the plane's image

 private:
  bool IsMinerGold = false;
  bool IsIdlePause = false;
  bool IsIdleMinerGold = false;
};
