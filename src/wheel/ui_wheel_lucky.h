#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/routine_handle.h"

namespace engine {
class Button;
class Image;
class Routine;
class Text;
class Transform;
}  // namespace engine
class WheelLuckyData;

// What the lucky wheel shows: the wheel with a picture and an amount per slice, which turns a
// fixed step per frame until it reaches its target angle, the spin count and the time to the next
// spin, the spin buttons, and the reward popup that pops in after a spin and waits for a tap.
// Built by BuildWheelDialog and kept on the scene's managers, so that a spin under way ends and
// pays even when its dialog is hidden. Every scene reference may be missing; what needs one skips it.
class UIWheelLucky final : public engine::Component {
 public:
  static constexpr float PanelFadeSeconds = 0.35f;
  static constexpr float PopSeconds = 0.2f;
  static constexpr float IconHoldSeconds = 1.0f;  // from the icon's pop to the tap-to-close hint

  // Scene data.
  engine::Transform* TransformWheelLuckyHud_ = nullptr;  // the card
  engine::Transform* TransformLuckyWheel_ = nullptr;     // the turning wheel
  std::vector<engine::Image*> ImageIcons_;               // one per slice, in wheel order
  std::vector<engine::Text*> TextRenderer_;              // the slices' amounts
  engine::Text* TextNextTime_ = nullptr;
  engine::Text* TextNumberSpin_ = nullptr;
  engine::Button* spin_button = nullptr;                 // the video (or unlocked) spin
  engine::Button* gem_button = nullptr;                  // the diamond spin
  engine::Transform* TransformReward_ = nullptr;         // the popup
  engine::Image* SpriteReward_ = nullptr;
  engine::Transform* transform_sprite_reward = nullptr;
  engine::Image* PanelImageReward_ = nullptr;            // the popup's dim
  engine::Transform* FxTransformReward_ = nullptr;       // the glow behind the reward
  engine::Transform* TransformTapCloseReward_ = nullptr; // the tap-to-close hint
  engine::Text* LabelWheelLucky_ = nullptr;
  engine::Text* LabelFree_ = nullptr;
  engine::Text* LabelTapClose_ = nullptr;
  engine::Transform* FxSpin_ = nullptr;                  // shown while the wheel turns

  // State.
  bool IsReadyRotation = false;   // turning
  bool IsReadyRenderer = false;   // an angle waits to be applied
  bool IsReadyToClose = false;
  float AngleRotation_ = 0.0f;    // the wheel's angle, degrees clockwise on screen
  float TargetAngleRotation_ = 0.0f;
  float TargetSpeedRotation_ = 0.0f;  // degrees per frame

  // One picture and amount per slice; a view with fewer slices than data logs it and skips the rest.
  void InitIcons(const WheelLuckyData& data);
  // Turns to angle (degrees; the current angle is first taken modulo 360) by speed degrees a frame.
  void SetRotation(float angle, float speed);
  // The wheel's angle modulo 360.
  float GetAngleRotation() const;
  // Whether the spin buttons take taps (not while the wheel turns).
  void SetInteractLuckyButton(bool interactable);
  // Takes the wheel's angle as it stands and writes the texts.
  void EnableHud();
  void CloseReward();
  // "spins/3".
  void RefreshUINumberSpin(int spins);
  void RefreshTimeSpin(bool shown);
  void UpdateTimeNextSpin(std::string_view text);
  // Shows the popup with icon and runs its entrance: the dim fades in, the icon and glow pop, then
  // the hint; the popup takes its tap once the hint is in.
  void EnableAnimationReward(std::string_view icon);
  void RefreshLanguage();
  // The spin button's caption: "spin" once a video has unlocked the spin, else "watch to spin".
  void RefreshLanguageSpin();

  void Update() override;

 private:
  engine::Routine RewardEntrance();
  // The end of a turn: the manager shows the reward, the buttons work again.
  void OnCompletedSpinReward();

  engine::RoutineHandle Entrance_{};
};
