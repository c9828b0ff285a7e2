#pragma once

#include <string_view>

#include "engine/component.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class DiamondItemView;

// The diamond shop's view (built by BuildDiamondDialog): the free pack's row and, under it, the
// countdown to its next showing or the watch-now caption. Every scene reference may be missing.
class UIDiamondManager final : public engine::Component {
 public:
  // Scene data.
  engine::Transform* TransformHud_ = nullptr;  // the card
  DiamondItemView* ItemViewFree_ = nullptr;
  engine::Text* TextNextTimeViewFree_ = nullptr;
  engine::Text* LabelDiamondShop_ = nullptr;

  // The free row's texts, unlocked.
  void Init();
  // Writes the labels.
  void EnableHud();
  // Writes the countdown under the free pack.
  void UpdateTime(std::string_view text);
  // Unlocks or locks the free pack; unlocked, the caption under it reads watch-now.
  void UpdateState(bool is_unlocked);
  void RefreshLanguage();
  // The close button, the back key and a tap outside: the tap sound, then the dialog closes.
  void Close();

 private:
  bool IsUnlocked_ = true;
};
