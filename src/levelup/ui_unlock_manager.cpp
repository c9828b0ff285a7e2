/*
 * Fills the unlock panel with one plane's data and runs its entry animation. Init writes the
 * values and locks the buttons, EnableHud starts the Entry routine, and the end of that routine or
 * Disable unlocks them again; is_running_unlocked carries this lock. The two button handlers leave
 * the payment to UnlockManager, which also closes the panel.
 */
#include "levelup/ui_unlock_manager.h"

#include "board/item_node_data.h"
#include "combat/game_action_manager.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "levelup/unlock_manager.h"
#include "ui/hud_screen.h"
#include "ui/sound_manager_extension.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetFill;
using view_parts::SetText;

}  // namespace

void UIUnlockManager::Init(std::string_view icon, float speed, float earning, float damage, std::string_view name_item,
                           const ItemNodeData* data, std::string_view damage_per_hit) {
  // The flag is set when the panel is filled, not when it opens, so the lock also holds while a
  // filled panel waits to be shown.
  if (is_running_unlocked) return;
  is_running_unlocked = true;
  if (image_icon != nullptr) image_icon->art.Set(icon);
  SetFill(ProcessBarEarning_, earning);
  SetFill(ProcessBarSpeed_, speed);
  SetFill(ProcessBarDamage_, damage);
  SetText(NameItem_, name_item);
  SetText(label_level, engine::Format(ApplicationLanguage::Text_description_lv, "0"));
  ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (data != nullptr && app != nullptr) {
    SetText(label_earning_coin_value,
            engine::Format(ApplicationLanguage::Text_description_earning_each_sec,
                           app->AppendFromCashUnit(static_cast<double>(data->ProfitPerSec), data->ProfitPerSecUnit)));
  }
  SetText(label_damage_value, engine::Format(ApplicationLanguage::Text_description_damage_each_hit, damage_per_hit));
}

void UIUnlockManager::EnableHud() {
  if (TransformUnlockHud_ != nullptr) TransformUnlockHud_->gameObject().SetActive(true);
  RefreshLanguage();
  // An entry still running would animate the same icon, so it is stopped before a new one starts.
  StopRoutine(Entry_);
  Entry_ = StartRoutine(Entry());
}

void UIUnlockManager::Disable() {
  StopRoutine(Entry_);
  is_running_unlocked = false;
}

void UIUnlockManager::RefreshLanguage() {
  SetText(LabelEarning_, ApplicationLanguage::Text_label_earning);
  SetText(LabelSpeed_, ApplicationLanguage::Text_label_speed);
  SetText(LabelDamage_, ApplicationLanguage::Text_label_damage);
  SetText(LabelUnlocked_, ApplicationLanguage::Text_label_unlocked);
  // The 2 is the factor that UnlockManager::OnCompleteDoubleRewardAd pays, so the two must change
  // together.
  SetText(label_share, engine::Format(ApplicationLanguage::Text_description_revenue_from_ads, "2"));
}

void UIUnlockManager::SetShareFacebook(std::string_view value) { SetText(label_value_share, value); }

engine::Routine UIUnlockManager::Entry() {
  // Without a picture there is nothing to pop in, but the flag still has to be cleared or the
  // buttons would stay dead.
  if (image_icon == nullptr) {
    is_running_unlocked = false;
    co_return;
  }
  engine::GameObject& icon = image_icon->gameObject();
  icon.transform().SetLocalScale({0.0f, 0.0f});
  co_await engine::WaitRealSeconds{SettleSeconds};
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::NewItems);
  // OutBack grows past 1.2 and swings back to it. The wait below does not watch the tween, it only
  // lasts the same 0.2 seconds.
  tweens().Scale(icon, IconScale, PopSeconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
  co_await engine::WaitRealSeconds{PopSeconds};
  if (GameActionManager* effects = GameActionManager::Instance) {
    const engine::Vec2 at = HudWorldOfScreen(icon.transform().position());
    effects->InstanceFxTapFlower(at);
    effects->InstanceFxTapBox(at);
  }
  is_running_unlocked = false;
}

void UIUnlockManager::WatchAdsDoubleReward() {
  if (is_running_unlocked || Manager_ == nullptr) return;
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  Manager_->DoubleReward();
}

void UIUnlockManager::Close() {
  if (is_running_unlocked || Manager_ == nullptr) return;
  // When a further level is waiting, the view has already been filled with it by the time this
  // call returns.
  Manager_->OnGetReward(1);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
}
