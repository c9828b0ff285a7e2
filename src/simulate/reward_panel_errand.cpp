/*
 * Answers a panel that opened by itself. OpenRewardPanel finds the open one and describes it as a
 * RewardPanel, so that AnswerRewardPanel can build the same errand for each kind: settle, press
 * the video or plain button, watch the video if chosen, wait for the close. The frame and
 * videosWatched are held by reference and must outlive the errand.
 */
#include "simulate/reward_panel_errand.h"

#include <functional>

#include "boosts/bonus/bonus_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "levelup/level_player_manager.h"
#include "levelup/ui_unlock_manager.h"
#include "levelup/unlock_manager.h"
#include "offline/offline_manager.h"
#include "offline/ui_offline_manager.h"
#include "simulate/board_hand.h"
#include "simulate/errand_steps.h"
#include "ui/dialog_frame.h"

namespace {

constexpr double EntryPatience = 5.0;  // s: a panel's entry animation lasts about a second

// A panel as the player answers it: when its buttons work, and their names in its card (no plain
// button's name: its close button).
struct RewardPanel {
  const DialogFrame* frame = nullptr;
  std::function<bool()> ready;
  std::function<bool()> offersVideo;
  const char* video = nullptr;
  const char* plain = nullptr;
};

// The first open panel in this order is answered: level up, unlock, offline, bonus. Another one
// open at the same time is left for a later call.
std::optional<RewardPanel> OpenRewardPanel() {
  const auto always = [] { return true; };
  if (const LevelPlayerManager* panel = LevelPlayerManager::Instance; panel != nullptr && panel->frame().IsOpen()) {
    return RewardPanel{&panel->frame(), [panel] { return !panel->is_animation_level; }, always, "Double Reward",
                       "Claim"};
  }
  if (const UnlockManager* panel = UnlockManager::Instance; panel != nullptr && panel->frame().IsOpen()) {
    return RewardPanel{&panel->frame(), [panel] { return !panel->view().is_running_unlocked; }, always,
                       "Double Reward", "Claim"};
  }
  if (const OfflineManager* panel = OfflineManager::Instance; panel != nullptr && panel->frame().IsOpen()) {
    return RewardPanel{&panel->frame(), always, [panel] { return panel->view().IsWatchAds_; }, "Watch Video",
                       "Collect"};
  }
  if (const BonusManager* panel = BonusManager::Instance; panel != nullptr && panel->frame().IsOpen()) {
    // The bonus panel names no plain button, so declining its video goes through the frame's close
    // button.
    return RewardPanel{&panel->frame(), always, always, "Watch", nullptr};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Errand> AnswerRewardPanel(bool withVideo, int& videosWatched) {
  std::optional<RewardPanel> open = OpenRewardPanel();
  if (!open) return std::nullopt;
  const DialogFrame& frame = *open->frame;
  // Settled while building: the errand's name, its button and its video steps must agree, even if
  // the panel's offer changes later.
  const bool video = withVideo && open->offersVideo();
  Errand errand(video ? RewardPanelVideoErrand : "reward panel");
  errand_steps::Settle(errand, frame);
  // The description is copied into the act because the local one is gone once this function
  // returns. The ready test is a condition of the step, so the tap waits for the entry animation.
  errand.Then(open->ready, [&frame, video, panel = *open](BoardHand& hand) {
    const char* name = video ? panel.video : panel.plain;
    engine::Transform* button = name != nullptr ? errand_steps::FindInTree(frame.content(), name)
                                                : &frame.closeButton().transform();
    if (button == nullptr) return Errand::Outcome::End;  // a panel built without it: the player's close
    return errand_steps::Tap(hand, button->position());
  }, {.patience = EntryPatience});
  if (video) errand_steps::WatchVideo(errand, videosWatched);
  // No back key here: the button pressed, or the end of the video, is what closes the panel.
  errand.Wait([&frame] { return !frame.IsOpen(); });
  return errand;
}
