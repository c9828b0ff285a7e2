#pragma once

#include "engine/component.h"

namespace engine {
class Image;
}

// The HUD's light particle effect: a glow or sparkle image on the same object that, while playing,
// fades in and keeps pulsing (and turning, when it spins); stopped, it stops emitting and fades out,
// as a particle system lets its last particles die. It starts stopped and invisible.
// The image is looked up on the first frame, so the two may be added in either order.
class HudGlow final : public engine::Component {
 public:
  float pulseSeconds = 1.2f;         // s for one bright-dim-bright cycle
  float spinDegreesPerSecond = 0.0f; // clockwise on screen
  float fadeInSeconds = 0.2f;
  float fadeOutSeconds = 0.4f;
  float pulseScale = 0.08f;          // the scale swings by this fraction around 1

  // Starts emitting (again); a playing glow carries on.
  void Play();
  // Stops emitting; the glow fades out.
  void Stop();
  bool isPlaying() const { return playing_; }
  // 0 (invisible) to 1 (fully in), the fade the pulse rides on.
  float strength() const { return strength_; }

  void Update() override;

 private:
  void Apply();

  engine::Image* image_ = nullptr;
  bool playing_ = false;
  float strength_ = 0.0f;
  float phase_ = 0.0f;  // s into the pulse
};

// Plays (true) or stops (false) every glow on the object and below it.
void SetGlowState(engine::Component* root, bool state);
