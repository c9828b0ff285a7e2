#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/vec2.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine
class OfflineManager;

// The welcome-back panel as the player sees it: what was earned while away and for how long, the
// ×7 video offer, the ×3 offer for 5 diamonds and the plain collect button. OfflineManager fills it.
class UIOfflineManager final : public engine::Component {
 public:
  static constexpr float UnavailableAlpha = 0.5f;  // the video offer once it cannot be taken

  // Scene data.
  engine::Transform* TransformBonusHud_ = nullptr;
  engine::Text* TextRevenue_ = nullptr;
  engine::Text* TextRevenueWatchAds_ = nullptr;
  engine::Text* TextRevenueBuyDiamond_ = nullptr;
  engine::Button* WatchAds_ = nullptr;
  engine::CanvasGroup* GroupWatchAds_ = nullptr;
  engine::Image* IconReward_ = nullptr;
  engine::Text* LabelOfflineEarning_ = nullptr;
  engine::Text* LabelEarned_ = nullptr;
  engine::Text* DescriptionGetRevenueFromAds_ = nullptr;
  engine::Text* DescriptionGetRevenueFromDiamonds_ = nullptr;
  engine::Text* LabelDiamondLost_ = nullptr;
  engine::Text* DescriptionTimeGoAway_ = nullptr;
  OfflineManager* Manager_ = nullptr;

  bool IsWatchAds_ = false;  // the video offer can be taken

  // Writes the diamond price.
  void Init();
  // Shows the panel and writes its captions.
  void EnableHud();
  void Close();
  void RefreshLanguage();
  void UpdateTextRevenue(std::string_view value);
  void EnableWatchAds();
  void DisableWatchAds();
  void SetTimeAway(std::string_view value);
  void SetRevenueFromAds(std::string_view value);
  void SetRevenueFromDiamonds(std::string_view value);
  // World positions of the reward icon and of the video button.
  engine::Vec2 GetPositionRewardIcon() const;
  engine::Vec2 GetPositionWatchAds() const;

  // The video button; nothing once the offer is gone.
  void WatchAdsForX2();
  // The diamond button.
  void InteractUseDiamonds();
};
