#pragma once

#include "diamonds/diamond_pack_data.h"
#include "engine/component.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

// One pack of the diamond shop: its diamonds, its caption and its badge. The free pack pays after a
// watched video and is locked while its wait runs. Every scene reference may be missing.
class DiamondItemView final : public engine::Component {
 public:
  explicit DiamondItemView(DiamondPackData pack) : Pack_(std::move(pack)) {}

  // Scene data.
  engine::Text* TextPrices_ = nullptr;
  engine::Text* TextValue_ = nullptr;
  engine::Text* TextSalePercents_ = nullptr;
  engine::Transform* TransformSale_ = nullptr;  // the badge, shown only with a badge text
  engine::Button* Button_ = nullptr;            // looks greyed while locked

  bool IsLocked = false;  // the row refuses taps

  // The texts from the pack, and the badge when the pack has one.
  void Init();
  void RefreshPrice();
  void SetStateUnLock(bool unlocked);
  // The row's button: the tap sound; while locked a toast says when the pack is back, otherwise a
  // rewarded video that pays the pack when watched (the no-ads message when none is ready).
  void DoBuy();
  // The video was watched: the diamonds fly to the HUD's counter (or are added at once without the
  // effects), and the pack waits again from now.
  void OnCompleteFreeAd();

  const DiamondPackData& Pack() const { return Pack_; }

 private:
  DiamondPackData Pack_;
};
