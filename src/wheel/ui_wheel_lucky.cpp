/*
 * Turns the lucky wheel and plays the reward's entrance. SetRotation arms a spin with a target
 * angle and a step, Update adds the step each frame until the target is reached, and
 * OnCompletedSpinReward then reports to the manager and frees the buttons. EnableAnimationReward
 * starts a timed routine whose last act is to tell the manager that the reward may be taken. The
 * running angle is kept between spins and taken again from the wheel whenever the view opens.
 */
#include "wheel/ui_wheel_lucky.h"

#include <cmath>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/game_config.h"
#include "foundation/player_data.h"
#include "ui/sound_manager_extension.h"
#include "ui/view_parts.h"
#include "wheel/wheel_lucky_data.h"
#include "wheel/wheel_lucky_manager.h"

namespace {

using view_parts::SetShown;
using view_parts::SetText;

}  // namespace

// Fills slices up to the shortest of the three lists; a shortage of slots is only warned about.
// With 8 slices of data, 6 icons and 7 texts, the first 6 are filled.
void UIWheelLucky::InitIcons(const WheelLuckyData& data) {
  if (ImageIcons_.size() < static_cast<std::size_t>(data.GetSize()) ||
      TextRenderer_.size() < static_cast<std::size_t>(data.GetSize())) {
    engine::LogWarning("The Icons size Is smaller than data size");
  }
  ApplicationManager* app = ApplicationManager::Instance;
  for (std::size_t index = 0; index < ImageIcons_.size() && index < TextRenderer_.size(); ++index) {
    const int slice = static_cast<int>(index);
    if (slice >= data.GetSize()) break;
    ImageIcons_[index]->art.Set(data.GetIcon(slice));
    if (app != nullptr) TextRenderer_[index]->SetText(app->AppendFromUnit(data.GetQuantity(slice), 0));
  }
}

// speed is degrees per frame and must be above zero, or an angle below the target never gets
// there. The current angle is cut to less than a turn, 1845 becoming 45, so the target must be
// counted from that reduced angle, the one GetAngleRotation returns.
void UIWheelLucky::SetRotation(float angle, float speed) {
  TargetAngleRotation_ = angle;
  TargetSpeedRotation_ = speed;
  AngleRotation_ = std::fmod(AngleRotation_, 360.0f);
  IsReadyRotation = true;
  SetInteractLuckyButton(false);
  SetShown(FxSpin_, true);
}

float UIWheelLucky::GetAngleRotation() const { return std::fmod(AngleRotation_, 360.0f); }

void UIWheelLucky::SetInteractLuckyButton(bool interactable) {
  if (spin_button != nullptr) spin_button->interactable = interactable;
  if (gem_button != nullptr) gem_button->interactable = interactable;
}

// The wheel moves by a whole step each frame, whatever the frame's length: a slower device turns it
// more slowly, never onto another slice.
void UIWheelLucky::Update() {
  if (!IsReadyRotation) return;
  bool ended = false;
  if (AngleRotation_ < TargetAngleRotation_) {
    AngleRotation_ += TargetSpeedRotation_;
  } else {
    // The last step may pass the target, and this frame sets the exact angle. From 0 to 100 in
    // steps of 30 the wheel shows 30, 60, 90, 120 and then 100.
    AngleRotation_ = TargetAngleRotation_;
    IsReadyRotation = false;
    ended = true;
  }
  if (TransformLuckyWheel_ != nullptr) TransformLuckyWheel_->SetLocalRotation(AngleRotation_);
  // Reported only after the final angle is on the wheel, with the spin already marked as over.
  if (ended) OnCompletedSpinReward();
}

// The manager hears first; the buttons are enabled after that, whatever it did to them in its
// call.
void UIWheelLucky::OnCompletedSpinReward() {
  if (WheelLuckyManager* manager = WheelLuckyManager::Instance) manager->OnCompletedRotation();
  SetInteractLuckyButton(true);
  SetShown(FxSpin_, false);
}

void UIWheelLucky::EnableHud() {
  // Taking the angle from the wheel itself lets the next spin go on from what the player sees,
  // without a jump.
  if (TransformLuckyWheel_ != nullptr) AngleRotation_ = TransformLuckyWheel_->localRotation();
  SetShown(TransformWheelLuckyHud_, true);
  RefreshLanguage();
}

void UIWheelLucky::CloseReward() { SetShown(TransformReward_, false); }

void UIWheelLucky::RefreshUINumberSpin(int spins) {
  SetText(TextNumberSpin_, engine::Format("{0}/{1}", spins, GameConfig::MaxNumberTurnForSpin));
}

void UIWheelLucky::RefreshTimeSpin(bool shown) {
  if (TextNextTime_ != nullptr) SetShown(&TextNextTime_->transform(), shown);
}

void UIWheelLucky::UpdateTimeNextSpin(std::string_view text) { SetText(TextNextTime_, text); }

void UIWheelLucky::EnableAnimationReward(std::string_view icon) {
  SetShown(TransformReward_, true);
  if (SpriteReward_ != nullptr) SpriteReward_->art.Set(icon);
  // An entrance still running is stopped first, so two never animate the same parts.
  StopRoutine(Entrance_);
  Entrance_ = StartRoutine(RewardEntrance());
}

// Runs in three timed stages: the panel fades in, the icon and its effect pop up, then the hint to
// tap appears. Missing parts are skipped, but the waits stay the same.
engine::Routine UIWheelLucky::RewardEntrance() {
  engine::Tweens& tweens = this->tweens();
  engine::Transform* panel = PanelImageReward_ != nullptr ? &PanelImageReward_->transform() : nullptr;
  for (engine::Transform* part : {panel, transform_sprite_reward, FxTransformReward_, TransformTapCloseReward_}) {
    // Older tweens are finished before the alpha and scale are read below, so they neither give
    // halfway values nor disturb this entrance.
    if (part != nullptr) tweens.Complete(part->gameObject());
  }
  // Read before the loop below sets the scale to zero, since the effect's pop needs it as its
  // goal; the icon and the hint grow to 1.
  const engine::Vec2 fxScale = FxTransformReward_ != nullptr ? FxTransformReward_->localScale() : engine::Vec2{1, 1};
  const float panelAlpha = PanelImageReward_ != nullptr ? PanelImageReward_->alpha() : 1.0f;
  if (PanelImageReward_ != nullptr) {
    PanelImageReward_->SetAlpha(0.0f);
    tweens.Fade(*PanelImageReward_, panelAlpha, PanelFadeSeconds);
  }
  for (engine::Transform* part : {transform_sprite_reward, TransformTapCloseReward_, FxTransformReward_}) {
    if (part != nullptr) part->SetLocalScale({0, 0});
  }
  co_await engine::WaitSeconds{PanelFadeSeconds};

  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::LuckyRewardAppear);
  if (transform_sprite_reward != nullptr) {
    tweens.Scale(transform_sprite_reward->gameObject(), 1.0f, PopSeconds).SetEase(engine::Ease::OutBack);
  }
  if (FxTransformReward_ != nullptr) {
    tweens.Scale(FxTransformReward_->gameObject(), fxScale, PopSeconds).SetEase(engine::Ease::OutBack);
  }
  co_await engine::WaitSeconds{IconHoldSeconds};

  if (TransformTapCloseReward_ != nullptr) {
    tweens.Scale(TransformTapCloseReward_->gameObject(), 1.0f, PopSeconds).SetEase(engine::Ease::OutBack);
  }
  co_await engine::WaitSeconds{PopSeconds};
  // Set after the last pop has had its time; a routine stopped earlier never gets here.
  if (WheelLuckyManager* manager = WheelLuckyManager::Instance) manager->IsReadyToGetReward = true;
}

void UIWheelLucky::RefreshLanguage() {
  SetText(LabelWheelLucky_, ApplicationLanguage::Text_label_spin_and_win);
  SetText(LabelTapClose_, ApplicationLanguage::Text_label_tap_to_close);
  RefreshLanguageSpin();
}

// The wording follows IsWatchAdsForSpin, so this must run again when that flag changes, not only
// when the language does.
void UIWheelLucky::RefreshLanguageSpin() {
  SetText(LabelFree_, PlayerData::IsWatchAdsForSpin ? ApplicationLanguage::Text_label_let_spin
                                                    : ApplicationLanguage::Text_label_watch_to_spin);
}
