#pragma once

#include <deque>

#include "engine/routine_handle.h"
#include "foundation/dialog.h"
#include "foundation/singleton.h"
#include "levelup/reward_levelup.h"

namespace engine {
class Routine;
class Text;
class Transform;
}  // namespace engine
class DialogFrame;

// The level-up panel (IDialog): when the player level rises it shows the number turning over from
// the old level to the new one and offers the level's reward (RewardLevelup), diamonds and coins
// flown to the HUD counters, doubled by a watched video. It waits for the screen to be free
// (DialogQueue) and never opens over another panel; a level reached while it waits or shows is
// offered after it, so no level's reward is lost. When it closes, the rating prompt may follow.
class LevelPlayerManager final : public Singleton<LevelPlayerManager>, public IDialog {
 public:
  // Real seconds of the steps of the opening.
  static constexpr float SettleSeconds = 0.5f;    // after the card has popped in
  static constexpr float PopSeconds = 0.2f;       // the number and the buttons popping
  static constexpr float NumberScale = 2.5f;      // how big the old number grows before it turns over
  static constexpr float TurnSeconds = 0.6f;      // the turn-over (clip_animation_level's length)
  // From Init until the buttons can be pressed, when the screen was free.
  static constexpr float OpeningSeconds = SettleSeconds + PopSeconds + TurnSeconds + PopSeconds;

  explicit LevelPlayerManager(DialogFrame& frame) : Frame_(&frame) {}

  // Scene data, in the frame's card.
  engine::Transform* transform_hub = nullptr;    // the panel
  engine::Transform* transform_board = nullptr;  // its card
  engine::Transform* transform_double_reward = nullptr;
  engine::Transform* transform_close_reward = nullptr;
  engine::Text* text_level = nullptr;
  engine::Transform* animation_rotation_level = nullptr;  // what turns over: the number's badge
  engine::Text* reward_text_diamonds = nullptr;
  engine::Text* reward_text_coins = nullptr;
  engine::Text* label_level_up = nullptr;
  engine::Text* label_reward = nullptr;
  engine::Text* label_reward_double = nullptr;

  // True from Init until the buttons can be pressed: the buttons do nothing meanwhile.
  bool is_animation_level = false;
  // The reward of the level shown.
  RewardLevelup::RewardLevelUpProperty RewardLevelUpProperty;

  // The player reached level: the panel opens with its reward as soon as the screen is free. While
  // the panel waits or shows, the level is offered next, after this one closes.
  void Init(int level);
  // Reads the level's reward row and writes its amounts.
  void InitReward(int level);
  // Registers as the open dialog, shows the panel and starts the turn-over (the dialog queue calls it).
  void EnableHud() override;
  // Hides the panel, gives the board back, then offers the rating prompt and the next level waiting.
  void DisableHud() override;
  void RefreshLanguage();

  // Pays the reward times over (flown to the counters) and closes the panel.
  void OnGetReward(int times);
  // The close button, the back key and a tap outside: the single reward.
  void InteractClose();
  // The video button: the double reward once a video was watched; nothing paid for a skipped one,
  // and the panel stays open with the single reward still there.
  void InteractDoubleReward();
  void OnWatchAdsCompleted() { OnGetReward(2); }

  // The level shown or about to be; 0 when none.
  int Level() const { return Level_; }
  // Levels that wait for their turn after the one shown.
  int WaitingLevels() const { return static_cast<int>(PendingLevels_.size()); }
  DialogFrame& frame() const { return *Frame_; }

 private:
  engine::Routine LevelUpAnimation();
  void PopButtons(float scale, bool animated);

  DialogFrame* Frame_;
  int Level_ = 0;
  bool IsRequested_ = false;  // asked the queue to open, not closed since
  std::deque<int> PendingLevels_;
  engine::RoutineHandle Animation_;
};
