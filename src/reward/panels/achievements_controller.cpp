#include "reward/panels/achievements_controller.h"

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui/scroll_view.h"

engine::Transform& AchievementsController::MissionsContainer() const { return View_->content()->transform(); }

engine::Vec2 AchievementsController::NextRowCentre() {
  engine::GameObject& content = *View_->content();
  auto* list = content.GetComponent<engine::UIRect>();
  const int rows = content.transform().childCount();
  list->size.y = RowStep * static_cast<float>(rows + 1);
  View_->ScrollBy(0);  // the list's top stays where it is as it grows
  // The rows keep their places from the list's top, which moved against its centre.
  for (int index = 0; index < rows; ++index) {
    engine::Transform& row = *content.transform().GetChild(index);
    row.SetLocalPosition({row.localPosition().x, -list->size.y / 2 + RowStep * (static_cast<float>(index) + 0.5f)});
  }
  const engine::Vec2 centre = content.transform().position();
  return {centre.x, centre.y - list->size.y / 2 + RowStep * (static_cast<float>(rows) + 0.5f)};
}

void AchievementsController::OnEnable() { StartRoutine(ScrollToTop()); }

engine::Routine AchievementsController::ScrollToTop() {
  co_await engine::WaitRealSeconds{0.01f};
  View_->SetVerticalNormalizedPosition(1.0f);
}
