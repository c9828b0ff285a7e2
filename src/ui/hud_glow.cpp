/*
 * Fades and pulses a HUD image. Play and Stop only flip a flag, from which Update moves the
 * strength towards 1 or 0, advancing the phase while any strength is left. Apply turns both into
 * alpha and scale.
 */
#include "ui/hud_glow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/image.h"

void HudGlow::Play() { playing_ = true; }

void HudGlow::Stop() { playing_ = false; }

void HudGlow::Update() {
  const float dt = time().deltaTime;
  if (playing_) {
    // A fade time of 0 or less jumps straight to the end, which also avoids a division by zero.
    strength_ = fadeInSeconds > 0.0f ? std::min(1.0f, strength_ + dt / fadeInSeconds) : 1.0f;
  } else {
    strength_ = fadeOutSeconds > 0.0f ? std::max(0.0f, strength_ - dt / fadeOutSeconds) : 0.0f;
  }
  // An idle glow keeps its phase, so one that plays again picks up where it stopped.
  if (strength_ > 0.0f) {
    phase_ = pulseSeconds > 0.0f ? std::fmod(phase_ + dt, pulseSeconds) : 0.0f;
    transform().SetLocalRotation(transform().localRotation() + spinDegreesPerSecond * dt);
  }
  Apply();
}

void HudGlow::Apply() {
  const float wave = pulseSeconds > 0.0f ? std::sin(2.0f * std::numbers::pi_v<float> * phase_ / pulseSeconds) : 0.0f;
  if (image_ == nullptr) image_ = gameObject().GetComponent<engine::Image>();
  // Fully faded in, the alpha swings between 0.4 and 1.
  if (image_ != nullptr) image_->SetAlpha(strength_ * (0.7f + 0.3f * wave));
  const float scale = 1.0f + pulseScale * wave;
  transform().SetLocalScale({scale, scale});
}

void SetGlowState(engine::Component* root, bool state) {
  if (root == nullptr) return;
  std::vector<HudGlow*> glows;
  root->gameObject().GetComponentsInChildren<HudGlow>(glows, true);
  for (HudGlow* glow : glows) state ? glow->Play() : glow->Stop();
}
