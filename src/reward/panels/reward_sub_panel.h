#pragma once

#include "engine/component.h"

// A page of the reward panel drawn over its main page (the invitation, the missions, the
// leaderboard): shown by the panel's buttons, hidden by its back button, and by the back key or a
// tap outside before the panel itself closes.
class RewardSubPanel : public engine::Component {
 public:
  // Shows the page when it is hidden.
  void OpenPanel();
  // Hides the page.
  void ClosePanel();
  bool IsOpen() const;
};
