/*
 * Shows, hides and fills four overlays: the message line, the notice, the force message and the
 * rating prompt. The first three button actions on messages go on to MessageManager, which holds
 * the callbacks, while the rating buttons are answered here. Three of the overlays appear through
 * PopIn and the force message is simply switched on, but all four are put away by Hide. Any scene
 * reference may be missing, and the step that needs it is then skipped.
 */
#include "ui/ui_message_manager.h"

#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/scene/art_ref.h"
#include "engine/transform.h"
#include "engine/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/player_data.h"
#include "ui/message_manager.h"
#include "ui/sound_manager_extension.h"

namespace {

void SetText(engine::Text* text, std::string_view value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

void UIMessageManager::EnableMessageHud() { PopIn(Parts_.TransformMessageHud_); }

void UIMessageManager::EnableNoticeHud() { PopIn(Parts_.TransformNoticeHud_); }

// The rating prompt comes up by itself after a level-up or an unlock, over the field.
void UIMessageManager::EnableRateHud() {
  if (Parts_.transform_rate_hud == nullptr) return;
  if (ApplicationManager* application = ApplicationManager::InstanceAwake()) {
    application->SetUnaskedPrompt(Parts_.transform_rate_hud->gameObject().ref());
  }
  PopIn(Parts_.transform_rate_hud);
}

void UIMessageManager::EnableForceHud() {
  if (Parts_.TransformForceGroup_ != nullptr) Parts_.TransformForceGroup_->gameObject().SetActive(true);
}

// Reads the group's own active flag, so an inactive parent is not noticed.
bool UIMessageManager::IsForceHudShown() const {
  return Parts_.TransformForceGroup_ != nullptr && Parts_.TransformForceGroup_->gameObject().activeSelf();
}

void UIMessageManager::DisableMessageHud() { Hide(Parts_.TransformMessageHud_); }

void UIMessageManager::DisableNoticeHud() { Hide(Parts_.TransformNoticeHud_); }

void UIMessageManager::DisableRateHud() { Hide(Parts_.transform_rate_hud); }

void UIMessageManager::DisableForceHud() { Hide(Parts_.TransformForceGroup_); }

void UIMessageManager::SetMessage(std::string_view text) { SetText(Parts_.MessageText_, text); }

void UIMessageManager::SetNotice(std::string_view text, const engine::ArtRef& icon) {
  SetText(Parts_.NoticeText_, text);
  if (Parts_.NoticeIcon_ == nullptr) return;
  // An image without art is a plain box, so a notice without an icon shows none.
  Parts_.NoticeIcon_->art = icon;
  Parts_.NoticeIcon_->gameObject().SetActive(!icon.IsEmpty());
}

// The button's label is written again with each message, so it follows a change of language.
void UIMessageManager::SetForceMessage(std::string_view text) {
  SetText(Parts_.ForceText_, text);
  SetText(Parts_.label_accept_force, ApplicationLanguage::Text_label_update_now);
}

void UIMessageManager::SetCloseState(bool status) {
  if (Parts_.transform_close_update != nullptr) Parts_.transform_close_update->gameObject().SetActive(status);
}

void UIMessageManager::SetRate(std::string_view message) { SetRate(message, ApplicationLanguage::Text_label_rate_now); }

void UIMessageManager::SetRate(std::string_view message, std::string_view rateNowLabel) {
  SetText(Parts_.Description_Rate_, message);
  SetText(Parts_.label_rate_now, rateNowLabel);
  SetText(Parts_.label_rate_later, ApplicationLanguage::Text_label_later);
}

// Goes through the manager when there is one, so that it takes part in the early close; otherwise
// the view hides the line itself.
void UIMessageManager::CloseMessage() {
  if (MessageManager* manager = MessageManager::Instance) {
    manager->DisableMessageHud();
  } else {
    DisableMessageHud();
  }
}

void UIMessageManager::CloseNotice() {
  if (MessageManager* manager = MessageManager::Instance) {
    manager->DisableNoticeHud();
  } else {
    DisableNoticeHud();
  }
}

// The overlay is hidden before the completion runs. If the completion shows another force message,
// hiding afterwards would take the new one down.
void UIMessageManager::AcceptMessage() {
  PlayTap();
  DisableForceHud();
  if (MessageManager* manager = MessageManager::Instance) manager->DoCompletedForceMessage();
}

// Hides first for the same reason as AcceptMessage, then runs the close callback.
void UIMessageManager::CloseForceMessage() {
  PlayTap();
  DisableForceHud();
  if (MessageManager* manager = MessageManager::Instance) manager->DoCloseForceMessage();
}

void UIMessageManager::AcceptRate() {
  PlayTap();
  DisableRateHud();
  if (ApplicationManager* application = ApplicationManager::Instance) application->OpenUrlStore();
  PlayerData::SetIsOpenRate(true);
}

// Leaves the saved rating flag alone; only AcceptRate sets it.
void UIMessageManager::CloseRate() {
  PlayTap();
  DisableRateHud();
}

// Starts from zero scale on every call, so showing an overlay that is already up plays the pop
// again. The old tween is killed first, or two tweens would drive the same scale.
void UIMessageManager::PopIn(engine::Transform* overlay) {
  if (overlay == nullptr) return;
  engine::GameObject& object = overlay->gameObject();
  engine::Tweens& tweens = this->tweens();
  tweens.Kill(object);
  object.SetActive(true);
  overlay->SetLocalScale({0.0f, 0.0f});
  tweens.Scale(object, 1.0f, PopInSeconds).SetEase(engine::Ease::OutBack);
}

// Ends a pop-in that is still running, so that it does not go on scaling a hidden object. Full
// scale is restored because a pop cut short would otherwise leave the overlay at a partial size.
void UIMessageManager::Hide(engine::Transform* overlay) {
  if (overlay == nullptr) return;
  engine::GameObject& object = overlay->gameObject();
  tweens().Kill(object);
  overlay->SetLocalScale({1.0f, 1.0f});
  object.SetActive(false);
}

void UIMessageManager::PlayTap() { SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton); }
