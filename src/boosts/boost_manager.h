#pragma once

#include <vector>

#include "foundation/dialog.h"
#include "foundation/singleton.h"

namespace engine {
class Transform;
}
class BoostProperty;
class DialogFrame;

// The booster panel (IDialog): the time jumps of GameData's BoostData, each paying at once the coins
// the current earnings would make in its days, for diamonds. Each opening recounts the coins.
class BoostManager final : public Singleton<BoostManager>, public IDialog {
 public:
  explicit BoostManager(DialogFrame& frame) : Frame_(&frame) {}

  // Scene data.
  engine::Transform* transform_hub = nullptr;           // the panel's card
  engine::Transform* transform_grid_content = nullptr;  // where the rows are
  std::vector<BoostProperty*> boost_properties;         // one row per time jump, in the table's order

  void EnableHud() override;
  void DisableHud() override;
  // Every row's coins at the earnings now.
  void RefreshBoost();
  void RefreshLanguage();
  // The close button, the back key and a tap outside: the tap sound, then the panel closes.
  void InteractClose();

  DialogFrame& frame() const { return *Frame_; }

 private:
  DialogFrame* Frame_;
};
