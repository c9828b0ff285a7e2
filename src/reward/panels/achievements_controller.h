#pragma once

#include "engine/vec2.h"
#include "reward/panels/reward_sub_panel.h"

namespace engine {
class Routine;
class ScrollView;
class Transform;
}  // namespace engine
class MissionController;

// The missions page: the server missions in a scrolling list, newest lists below older ones.
class AchievementsController final : public RewardSubPanel {
 public:
  static constexpr float RowStep = 96.0f;  // logical pixels from one row's centre to the next

  // view: the scrolling list; its content holds the rows (MissionsContainer).
  explicit AchievementsController(engine::ScrollView& view) : View_(&view) {}

  // The rows' parent.
  engine::Transform& MissionsContainer() const;
  // Makes room at the end of the list and returns the screen centre of the new row; the rows stay
  // RowStep apart from the list's top down.
  engine::Vec2 NextRowCentre();

  // Back at the top of the list at each opening, once the layout has settled.
  void OnEnable() override;

 private:
  engine::Routine ScrollToTop();

  engine::ScrollView* View_;
};

// The leaderboard page: no ranking of its own yet, a line says so.
class LeaderboardController final : public RewardSubPanel {};
