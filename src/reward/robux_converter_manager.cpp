/*
 * Times the rewarded video and sends the payment requests to the backend. NextReward is the shared
 * state: the backend's answers set it through SetCoolDown, Update lowers it, and a video for coins
 * is refused while it is above zero. RewardPlayer only sends the request; the balance and the new
 * cool-down come back through SetNextReward.
 */
#include "reward/robux_converter_manager.h"

#include <cmath>
#include <cstdlib>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "foundation/string_extensions.h"
#include "foundation/time_text.h"
#include "reward/firebase_manager.h"
#include "reward/robux_manager.h"
#include "services/ad_manager.h"
#include "services/rewarded_ad.h"
#include "services/store_review.h"
#include "ui/toast.h"
#include "ui/web_pages.h"

void RobuxConverterManager::Awake() {
  Singleton::Awake();
  // A second copy stops here, before subscribing, so it never handles the backend's answers.
  if (!IsInstance()) return;
  FirebaseManager* backend = FirebaseManager::Instance;
  if (backend == nullptr) return;
  RewardListener_ = backend->OnRewardPlayer.Subscribe<&RobuxConverterManager::SetNextReward>(this);
  // The start-up's "getReward" tells the cool-down left from an earlier run, so that a video
  // watched inside it is refused here, with the time left, rather than by the backend unseen.
  CoolDownListener_ = backend->OnGetReward.Subscribe(
      this,
      [this](const std::string& /*dailyReward*/, const std::string& nextRewardDate) { SetCoolDown(nextRewardDate); });
}

void RobuxConverterManager::Update() {
  // The last step can pass zero, as 0.01 less 0.016 gives -0.006, so the other methods test for
  // above zero and not for equality.
  if (NextReward > 0.0f) NextReward -= time().deltaTime;
}

void RobuxConverterManager::RewardWave(const std::string& wave) {
  // The two steps are independent: the interstitial is asked for even without a backend.
  if (FirebaseManager* backend = FirebaseManager::Instance) backend->RewardPlayerByWave(wave);
  if (AdManager* ads = AdManager::Instance) ads->ShowInterstitialAd(100.0f);
}

void RobuxConverterManager::ShowRewardedAdForCoins() {
  if (NextReward > 0.0f) {
    TellCoolDown();
    return;
  }
  RewardedAd::Show(
      *this, [](RobuxConverterManager& self) { self.RewardPlayer(); }, ReadyCheck::Toast);
}

bool RobuxConverterManager::IsRewardVideoReady() const { return RewardedAd::IsReady() && NextReward <= 0.0f; }

void RobuxConverterManager::RewardPlayer() {
  if (FirebaseManager* backend = FirebaseManager::Instance) backend->RewardPlayer();
}

void RobuxConverterManager::SetNextReward(const std::string& currency, const std::string& nextReward) {
  if (RobuxManager* account = RobuxManager::Instance) account->SetPlayerCoins(currency);
  SetCoolDown(nextReward);
}

// strtof gives 0 for text that is not a number, which would end the cool-down at once, so callers
// must pass checked text.
void RobuxConverterManager::SetCoolDown(const std::string& seconds) {
  // The backend's answer handler has checked it is a number of seconds from 0 to a week.
  NextReward = std::strtof(seconds.c_str(), nullptr);
}

void RobuxConverterManager::TellCoolDown() const {
  // Rounded up like the panel's caption, so 0.4 seconds left is told as 1 and not as 0.
  const int secondsLeft = static_cast<int>(std::ceil(NextReward));
  NativeToast::Show(engine::Format("{0} {1}", VideoNotReadyText,
                                   engine::Format(StringExtensions::Localize("Text_description_next_video_in"),
                                                  Helper::ConvertToTime(secondsLeft))));
}

std::string RobuxConverterManager::RedeemUrl(std::string_view link, std::string_view token) {
  std::string url(link);
  if (!token.empty()) url += engine::Format("?token={0}", token);
  return url;
}

// Reads the link and token from the account at the call, so a login since the last attempt is
// taken into account.
void RobuxConverterManager::OpenLink() {
  const RobuxManager* account = RobuxManager::Instance;
  if (account == nullptr || account->ReddemLink().empty()) {
    NativeToast::Show(LinkNotReadyText);
    return;
  }
  ShowWebPage(Opener_, RedeemUrl(account->ReddemLink(), account->Token()));
}

void RobuxConverterManager::RatePopUp() {
  if (const StoreReview* review = StoreReview::Instance) review->RequestReview();
}
