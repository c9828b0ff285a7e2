/*
 * Runs level-ups one at a time, from request to payment. Init fills in the reward and asks the
 * dialog queue for the screen; EnableHud then opens the frame and starts the animation, which
 * unlocks the buttons at its end. A button leads to OnGetReward, which pays and calls DisableHud,
 * and that starts the next pending level through Init. IsRequested_ covers the whole stay,
 * is_animation_level only the part before the buttons work.
 */
#include "levelup/level_player_manager.h"

#include <string>

#include "combat/game_action_manager.h"
#include "combat/game_data.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tweens.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "services/rewarded_ad.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_queue.h"
#include "ui/hud_screen.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetText;

}  // namespace

void LevelPlayerManager::Init(int level) {
  // Levels 5, 6 and 7 reached in a row show 5 and queue 6 and 7 in that order. IsRequested_ is
  // needed as well because is_animation_level is already false while the panel waits for a press.
  if (IsRequested_ || is_animation_level) {
    PendingLevels_.push_back(level);
    return;
  }
  is_animation_level = true;
  IsRequested_ = true;
  Level_ = level;
  InitReward(level);
  if (DialogQueue* queue = DialogQueue::InstanceAwake()) {
    queue->Request(*this);
  } else {
    EnableHud();
  }
}

void LevelPlayerManager::InitReward(int level) {
  const GameData* data = GameData::InstanceAwake();
  // Without game data or its reward table the panel still works, with a default-constructed
  // reward.
  RewardLevelUpProperty = data != nullptr && data->RewardLevelup != nullptr ? data->RewardLevelup->GetReward(level)
                                                                            : RewardLevelup::RewardLevelUpProperty{};
  SetText(reward_text_diamonds, std::to_string(RewardLevelUpProperty.diamond_reward));
  if (ApplicationManager* app = ApplicationManager::InstanceAwake()) {
    SetText(reward_text_coins, app->AppendFromCashUnit(static_cast<double>(RewardLevelUpProperty.coins_reward),
                                                       RewardLevelUpProperty.coins_unit_reward));
  }
}

void LevelPlayerManager::EnableHud() {
  Frame_->Open(*this);
  RefreshLanguage();
  // A run left from an earlier opening would change the same text, scales and flag as the new one.
  StopRoutine(Animation_);
  Animation_ = StartRoutine(LevelUpAnimation());
}

void LevelPlayerManager::RefreshLanguage() {
  SetText(label_level_up, ApplicationLanguage::Text_label_level_up);
  SetText(label_reward, ApplicationLanguage::Text_description_here_your_reward);
  SetText(label_reward_double, engine::Format(ApplicationLanguage::Text_description_revenue_from_ads, "2"));
}

void LevelPlayerManager::PopButtons(float scale, bool animated) {
  for (engine::Transform* button : {transform_double_reward, transform_close_reward}) {
    if (button == nullptr) continue;
    if (!animated) {
      button->SetLocalScale({scale, scale});
      continue;
    }
    tweens().Scale(button->gameObject(), scale, PopSeconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
  }
}

engine::Routine LevelPlayerManager::LevelUpAnimation() {
  // The card pops in with the frame; the buttons wait until the new number is shown.
  PopButtons(0.0f, false);
  // The old number stays up through the flips: reaching level 5 shows 4 first, and 5 is written
  // after the last flip.
  SetText(text_level, std::to_string(Level_ - 1));
  if (animation_rotation_level != nullptr) animation_rotation_level->SetLocalScale({0.0f, 0.0f});
  co_await engine::WaitRealSeconds{SettleSeconds};

  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::PlayerLevelUp);
  if (animation_rotation_level != nullptr) {
    tweens().Scale(animation_rotation_level->gameObject(), NumberScale, PopSeconds).SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
  }
  co_await engine::WaitRealSeconds{PopSeconds};

  // The turn-over: the badge narrows to its edge and widens again, twice, like a coin flipped.
  if (animation_rotation_level != nullptr) {
    // Even flips narrow the width to 0 and odd ones widen it to NumberScale, each lasting 0.6 / 4
    // = 0.15 s. The count must stay even, or the badge would end the loop at zero width.
    constexpr int Flips = 4;  // half turns
    for (int flip = 0; flip < Flips; ++flip) {
      const float width = flip % 2 == 0 ? 0.0f : NumberScale;
      tweens().Scale(animation_rotation_level->gameObject(), engine::Vec2{width, NumberScale}, TurnSeconds / Flips)
          .SetUpdate(true);
      co_await engine::WaitRealSeconds{TurnSeconds / Flips};
    }
    animation_rotation_level->SetLocalRotation(0.0f);
    engine::GameObject& badge = animation_rotation_level->gameObject();
    tweens().Scale(badge, 1.0f, PopSeconds).SetEase(engine::Ease::InBack).SetUpdate(true).OnComplete([this, &badge] {
      if (GameActionManager* effects = GameActionManager::Instance) {
        effects->InstanceFxTapFlower(HudWorldOfScreen(badge.transform().position()));
      }
    });
  }
  SetText(text_level, std::to_string(Level_));
  // Presses count from here. With a badge that is 0.5 + 0.2 + 0.6 = 1.3 s after the routine
  // starts, while the buttons still grow for another 0.2 s.
  is_animation_level = false;
  PopButtons(1.0f, true);
}

void LevelPlayerManager::InteractClose() {
  // Ignores presses during the opening and after the panel has closed.
  if (is_animation_level || !Frame_->IsOpen()) return;
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  OnGetReward(1);
}

void LevelPlayerManager::InteractDoubleReward() {
  if (is_animation_level || !Frame_->IsOpen()) return;
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  // Payment happens only in the callback, so the panel stays open until OnWatchAdsCompleted runs.
  RewardedAd::Show(*this, [](LevelPlayerManager& self) { self.OnWatchAdsCompleted(); }, ReadyCheck::Alert);
}

void LevelPlayerManager::OnGetReward(int times) {
  // A video that ends after the panel was closed another way pays nothing more.
  if (!Frame_->IsOpen()) return;
  const int diamonds = RewardLevelUpProperty.diamond_reward * times;
  // Only the mantissa is multiplied: 600 at unit 1 paid twice is 1200 at unit 1, which FixUnit
  // then gets together with its unit.
  double coins = static_cast<double>(RewardLevelUpProperty.coins_reward) * times;
  int unit = RewardLevelUpProperty.coins_unit_reward;
  Helper::FixUnit(coins, unit);
  GameActionManager* effects = GameActionManager::InstanceAwake();
  UIGameManager* hud = UIGameManager::InstanceAwake();
  const engine::Vec2 origin{};
  // One branch or the other pays. With effects and a HUD the amounts are handed to the flying
  // diamonds and coins; otherwise the balances are changed and saved right here, so adding a
  // direct payment to the first branch would pay twice.
  if (effects != nullptr && hud != nullptr) {
    effects->InstanceFxDiamonds(origin, hud->GetPositionHubDiamonds(), diamonds);
    effects->InstanceFxCoins(origin, hud->GetPositionHubCoins(), coins, unit);
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) {
      effects->FxDisplayGold(origin, "+" + app->AppendFromUnit(coins, unit));
    }
  } else {
    engine::LogWarning("LevelPlayerManager > OnGetReward(), log: no effects or HUD, the reward is paid at once");
    PlayerData::Diamonds += diamonds;
    PlayerData::SaveDiamonds();
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AddGold(coins, unit);
    PlayerData::SaveCoins();
  }
  // Has to come last: DisableHud may call Init for the next level, which overwrites
  // RewardLevelUpProperty.
  DisableHud();
}

void LevelPlayerManager::DisableHud() {
  // Read before Close changes it. A call on a panel that was not open still resets the flags but
  // skips the rating check and the next level.
  const bool wasOpen = Frame_->IsOpen();
  Frame_->Close(*this);
  StopRoutine(Animation_);
  is_animation_level = false;
  // Both flags must be down before Init(next) below, or Init would put the level back in the queue
  // instead of showing it.
  IsRequested_ = false;
  if (!wasOpen) return;
  if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->CheckPlayerLevelRate();
  if (!PendingLevels_.empty()) {
    const int next = PendingLevels_.front();
    PendingLevels_.pop_front();
    Init(next);
  }
}
