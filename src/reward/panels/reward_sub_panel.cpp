/*
 * Shows and hides a reward page by its object's own active flag, which also answers IsOpen.
 */
#include "reward/panels/reward_sub_panel.h"

#include "engine/game_object.h"

void RewardSubPanel::OpenPanel() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void RewardSubPanel::ClosePanel() { gameObject().SetActive(false); }

bool RewardSubPanel::IsOpen() const { return gameObject().activeSelf(); }
