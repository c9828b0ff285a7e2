#include "services/rewarded_ad.h"

#include "engine/subscription.h"
#include "foundation/application_manager.h"
#include "services/ad_manager.h"
#include "ui/toast.h"

namespace {

// The handlers of the showing in progress. Either handler resets both before it calls its feature,
// so a showing pays at most once; the next Show replaces them, so a showing whose video never
// ended cannot pay later.
struct Showing {
  engine::Subscription watched;
  engine::Subscription skipped;

  void End() {
    watched.Reset();
    skipped.Reset();
  }
};
Showing current;

void TellNotReady(ReadyCheck check) {
  switch (check) {
    case ReadyCheck::Alert:
      if (ApplicationManager* application = ApplicationManager::Instance) application->AlertNoAdsAvailable();
      break;
    case ReadyCheck::Toast:
      if (AdManager* ads = AdManager::Instance) {
        ads->ShowRewardedAd();  // with no handler added: its toast says why
      } else {
        NativeToast::Show(AdManager::VideoNotReadyText);
      }
      break;
    case ReadyCheck::Silent:
      break;
  }
}

}  // namespace

bool RewardedAd::IsReady() {
  AdManager* ads = AdManager::Instance;
  return ads != nullptr && ads->showRewardedAd && ads->IsRewardedAdReady();
}

bool RewardedAd::ShowFor(const void* owner, std::function<void()> onWatched, std::function<void()> onSkipped,
                         ReadyCheck check) {
  if (!IsReady()) {
    TellNotReady(check);
    return false;
  }
  // A handler may end the showing while it runs: the event keeps a removed entry until its raise
  // is over, so the handler itself lives on until it returns.
  current.End();
  current.watched = AdManager::OnCompleteRewardedAd.Subscribe(owner, [watched = std::move(onWatched)] {
    current.End();
    watched();
  });
  current.skipped = AdManager::OnSkipRewardedAd.Subscribe(owner, [skipped = std::move(onSkipped)] {
    current.End();
    if (skipped) skipped();
  });
  AdManager::Instance->ShowRewardedAd();
  return true;
}
