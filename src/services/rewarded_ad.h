#pragma once

#include <functional>
#include <utility>

#include "engine/if_alive.h"

// What a paying feature does when no rewarded video can be shown.
enum class ReadyCheck {
  Alert,   // the no-ads message (ApplicationManager::AlertNoAdsAvailable)
  Toast,   // AdManager's own "Video is not ready!" toast
  Silent,  // nothing (the free diamond pack)
};

// The one way a feature pays for a rewarded video. Show checks that a video can be shown and,
// when it can, subscribes the feature's two handlers to AdManager's events for this one showing,
// shows the video, and takes both handlers out as soon as either runs. Each handler receives the
// owner and runs only while the owner is alive, so a feature destroyed while its video plays is
// never called. When no video can be shown, the ReadyCheck says what the player is told, and
// neither handler ever runs.
//
//   void LevelPlayerManager::InteractDoubleReward() {
//     RewardedAd::Show(*this, [](LevelPlayerManager& self) { self.OnWatchAdsCompleted(); }, ReadyCheck::Alert);
//   }
//   void OfflineManager::WatchAdsForRevenue() {
//     RewardedAd::Show(
//         *this, [](OfflineManager& self) { self.OnWatchAdsCompleted(); },
//         [](OfflineManager& self) { self.OnWatchAdsSkiped(); }, ReadyCheck::Toast);
//   }
//
// One showing at a time: a Show that starts a video drops the handlers of an earlier Show whose
// video never ended, so no video pays twice. Without an AdManager in the scene no video is ready.
struct RewardedAd {
  // owner: a component or game object of the scene. onWatched(owner&) grants the reward after the
  // video was watched to its end; onSkipped(owner&) runs when it was skipped (a feature with
  // nothing to clean up leaves it out). True when the video started.
  template <class Owner, class Watched, class Skipped>
  static bool Show(Owner& owner, Watched onWatched, Skipped onSkipped, ReadyCheck check) {
    return ShowFor(&owner, engine::IfAlive(owner, std::move(onWatched)), engine::IfAlive(owner, std::move(onSkipped)),
                   check);
  }
  template <class Owner, class Watched>
  static bool Show(Owner& owner, Watched onWatched, ReadyCheck check) {
    return ShowFor(&owner, engine::IfAlive(owner, std::move(onWatched)), {}, check);
  }

  // True when a video can be shown now: an AdManager with rewarded videos on and one ready.
  static bool IsReady();

 private:
  static bool ShowFor(const void* owner, std::function<void()> onWatched, std::function<void()> onSkipped,
                      ReadyCheck check);
};
