/*
 * Handles the small visual signals of the HUD: glows, notice markers, the lucky wheel icon's
 * animation and short shakes. It also tells callers where HUD elements sit in the world, so that
 * effects can be placed on them. A missing scene reference makes a marker, the wheel or a shake do
 * nothing and makes a position come back as the origin.
 */
#include "engine/game_object.h"
#include "engine/scene/world_text.h"
#include "engine/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/hud_glow.h"
#include "ui/hud_icon_animation.h"
#include "ui/hud_screen.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr float HudShakeSeconds = 0.1f;
constexpr float ShakeStrength = 0.2f;
constexpr int HudShakeVibrato = 10;
constexpr float ShakeRandomness = 90.0f;

// Compares with the object's own active flag first, so repeating the same state does not call
// SetActive again.
void SetMarker(engine::Transform* marker, bool state) {
  if (marker != nullptr && marker->gameObject().activeSelf() != state) marker->gameObject().SetActive(state);
}

// A screen-space object's anchor in the world; the origin when it is missing.
engine::Vec2 AnchorOf(const engine::Transform* target) {
  return target != nullptr ? HudWorldOfScreen(target->position()) : engine::Vec2{};
}

}  // namespace

void UIGameManager::SetStateFxSpeedUp(bool state) { SetGlowState(FxSpeedUp, state); }

void UIGameManager::SetStateMoreCash(bool state) { SetGlowState(FxMultiCoins, state); }

void UIGameManager::SetStateFxXCoins(bool state) { SetGlowState(FxX5Coins, state); }

void UIGameManager::SetStateNoticeShop(bool state) { SetMarker(transform_notice_shop, state); }

void UIGameManager::SetStateNoticeEquipments(bool state) { SetMarker(transform_notice_equipments, state); }

void UIGameManager::EnableLuckyWheel() {
  if (animation_control_icon_lucky_wheel != nullptr) animation_control_icon_lucky_wheel->Play(animation_clip_icon_lucky_wheel);
}

// Sets the rotation back to zero as well as stopping the clip, so that the icon does not rest at a
// tilt.
void UIGameManager::DisableLuckyWheel() {
  if (transform_icon_lucky_wheel != nullptr) transform_icon_lucky_wheel->SetLocalRotation(0.0f);
  if (animation_control_icon_lucky_wheel != nullptr) animation_control_icon_lucky_wheel->Stop();
}

void UIGameManager::FxShakeBox() { ShakeScale(transform_box); }

void UIGameManager::FxShakeDiamonds() { ShakeScale(transform_diamonds); }

// A shake still running is completed before the next one starts. Without that, a quick second tap
// would begin from a scale in the middle of the first shake, and the icon could settle at the
// wrong size.
void UIGameManager::ShakeScale(engine::Transform* target) {
  if (target == nullptr) return;
  engine::GameObject& object = target->gameObject();
  tweens().Complete(object);
  tweens().ShakeScale(object, HudShakeSeconds, ShakeStrength, HudShakeVibrato, ShakeRandomness, true);
}

engine::Vec2 UIGameManager::GetPositionShopButton() const { return AnchorOf(transform_shop_button); }

engine::Vec2 UIGameManager::GetPositionEquipmentsButton() const { return AnchorOf(transform_equipments_button); }

engine::Vec2 UIGameManager::GetPositionSpeedUpButton() const { return AnchorOf(transform_speed_up_button); }

engine::Vec2 UIGameManager::GetPositionHubDiamonds() const { return AnchorOf(TransformHubDiamonds_); }

engine::Vec2 UIGameManager::GetPositionHubCoca() const { return AnchorOf(TransformHubCoca_); }

engine::Vec2 UIGameManager::GetPositionHubExp() const {
  return AnchorOf(TextLevel_ != nullptr ? &TextLevel_->transform() : nullptr);
}

// Returns the counter's position as it stands, while the other getters convert theirs from screen
// to world through AnchorOf. Adding that conversion here would move the point.
engine::Vec2 UIGameManager::GetPositionHubCoins() const {
  return TextCoins_ != nullptr ? TextCoins_->transform().position() : engine::Vec2{};
}

engine::Vec2 UIGameManager::GetPositionTouchBox() const {
  return AnchorOf(item_icon != nullptr ? &item_icon->transform() : nullptr);
}
