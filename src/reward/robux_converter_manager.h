#pragma once

#include <string>
#include <string_view>

#include "engine/subscription.h"
#include "foundation/singleton.h"
#include "ui/url_opener.h"

// Turns the game's moments into reward-account calls: each next wave the board starts, a rewarded
// video watched for coins (at most one per cool-down, which the backend sets), opening the redeem
// page with the player's token, and the rating prompt.
//
// Persistent across scene loads; a second copy destroys itself.
class RobuxConverterManager final : public Singleton<RobuxConverterManager> {
 public:
  // The toasts of a refused video and of a redeem page not known yet.
  static constexpr std::string_view VideoNotReadyText = "Video is not ready!";
  static constexpr std::string_view LinkNotReadyText = "Link is not ready!";

  // opener: how the redeem page is opened (off in tests: only logged).
  explicit RobuxConverterManager(UrlOpener opener) : Opener_(opener) {}

  // Game seconds until a watched video may be rewarded again; 0 or below when it may.
  float NextReward = 0.0f;

  // The board started wave `wave` (decimal text): the backend pays for it, then an interstitial.
  void RewardWave(const std::string& wave);
  // A rewarded video for coins, unless the cool-down runs: then the toast says the video is not
  // ready and when the next one is.
  void ShowRewardedAdForCoins();
  // A video is ready and the cool-down has ended.
  bool IsRewardVideoReady() const;
  // The video was watched: the backend pays it.
  void RewardPlayer();
  // The "rewardPlayer" answer: the new balance and the cool-down (seconds, decimal text).
  void SetNextReward(const std::string& currency, const std::string& nextReward);
  // The redeem page as link + "?token=" + token (the link alone without a token).
  void OpenLink();
  // The redeem page of link and token, as the panels open it.
  static std::string RedeemUrl(std::string_view link, std::string_view token);
  // The platform's store-review prompt.
  void RatePopUp();
  // The toast of a refused video, with the time left of the cool-down.
  void TellCoolDown() const;

  // Listens to the backend's ad-reward answers (the backend must be in the scene first).
  void Awake() override;
  // Counts the cool-down down.
  void Update() override;

 private:
  void SetCoolDown(const std::string& seconds);

  UrlOpener Opener_;
  engine::Subscription RewardListener_;
  engine::Subscription CoolDownListener_;
};
