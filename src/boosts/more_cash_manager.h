#pragma once

#include <optional>
#include <string>

#include "boosts/boost_timer.h"
#include "engine/civil_time.h"
#include "engine/event.h"
#include "foundation/dialog.h"
#include "foundation/singleton.h"

namespace engine {
class Button;
class Image;
class Routine;
class Text;
class Transform;
}  // namespace engine
class DialogFrame;

// The more-cash boost and the timer of the multiplied reward.
//
// More cash triples what the planes earn (Contains::MultiRewardFromCoins = 2 on top of the base) for
// as long as its time lasts: a watched video fills it to GameConfig::TimeMoreCash seconds, and the
// video is offered only while less than half of that is left. The time left is counted by the
// engine's clock (BoostTimer), so it survives a restart. It is the more-cash dialog (IDialog) and
// posts MoreCash (bool) then UpdateEarningCoins when the boost starts, refills or ends.
//
// The multiplied reward (granted by the lucky wheel and the missions through
// GameActionManager::SetMultiRewardCoins, at most GameConfig::MaxTimeMultiRewardCoins seconds counted
// from the first grant) ends here: RefreshMultiRewardCoins checks what is left, and the count checks
// again every second while it runs.
class MoreCashManager final : public Singleton<MoreCashManager>, public IDialog {
 public:
  static constexpr float CountSeconds = 1.0f;              // game seconds between two counts
  static constexpr int WatchAdsBelowSeconds = 450;         // the video is offered below this much left
  static constexpr float MoreCashFactor = 2.0f;            // added to the base: earnings × 3

  explicit MoreCashManager(DialogFrame& frame);

  // Scene data.
  engine::Transform* transform_hub = nullptr;  // the dialog's card
  engine::Text* text_time_duration = nullptr;
  engine::Image* time_process_bar = nullptr;   // the time left, filled 0..1 of TimeMoreCash
  engine::Text* text_watch_ads = nullptr;
  engine::Text* label_get_profit = nullptr;
  engine::Button* button_watch_ads = nullptr;

  bool IsUpdate = false;      // the count goes on
  bool IsReadyToUse = false;  // a more-cash boost runs
  bool IsEnable = false;      // the dialog is shown
  int CurrentTime_ = 0;       // s left at the last count
  // Raised with true when the boost starts and false when it ends.
  engine::Event<bool> HandleStateTimeHub;
  // Raised with the time left as "mm:ss" at every count and refill.
  engine::Event<const std::string&> HandleStateTimeText;

  // Counts the time that passed since the last run, sets the boost's state and starts the count;
  // picks up a multiplied reward the last run left. After the HUD has started.
  void Start() override;
  void OnDestroy() override;
  // Back from the background: the time away is counted at once.
  void OnApplicationPause(bool paused) override;

  // Adds value seconds, up to TimeMoreCash, and starts the boost when none ran.
  void AddMoreCashTime(int value);
  // The dialog's video button: the tap sound, then a rewarded video that fills the boost once watched
  // (or the no-video message); while no video is offered, a message with the time until one is.
  void InteractWatchAds();
  void OnWatchAdsCompleted();
  // A video is offered only below WatchAdsBelowSeconds left.
  bool IsWatchAdsOffered() const;
  // The video button looks greyed while no video is offered.
  void RefreshWatchAds();

  void EnableHud() override;
  void DisableHud() override;
  // The close button, the back key and a tap outside: the tap sound, then the dialog closes.
  void InteractClose();

  // More than a second of more cash is left.
  bool IsEnableMoreCash() const;
  // MultiRewardFromCoins from the time left.
  void RefreshMoreCashValue();

  // Re-evaluates the multiplied reward: while time is left its effect on the HUD plays and the count
  // checks it again every second; when none is left it ends (SetMultiRewardCoins(0)).
  void RefreshMultiRewardCoins();

  DialogFrame& frame() const { return *Frame_; }

 private:
  void InitTime();
  engine::Routine Countdown();
  void CountTimeLeft();
  void UpdateProcessTime();
  void SetBoostRunning(bool running);
  // Seconds of multiplied reward left now; a clock set back since the last check moves the start
  // back with it, so that it never lasts longer.
  int MultiRewardLeft();
  // The HUD's effect of the multiplied reward follows whether it runs.
  void SetMultiRewardRunning(bool running);

  DialogFrame* Frame_;
  BoostTimer Timer_;
  bool MultiRewardRunning_ = false;
  std::optional<engine::UtcTime> MultiRewardCheckedAt_;  // the clock at the last check
  std::string TimeText_;
};
