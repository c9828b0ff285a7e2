/*
 * Turns an icon by the clip that Play picked by name, wiggling and then resting in a loop until
 * Stop.
 */
#include "ui/hud_icon_animation.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/time.h"
#include "engine/transform.h"

namespace {

constexpr float WigglesPerSwing = 2.0f;  // full swings back and forth within one wiggle

}  // namespace

bool HudIconAnimation::Play(std::string_view clip) {
  for (std::size_t index = 0; index < clips.size(); ++index) {
    if (clips[index].name != clip) continue;
    playing_ = static_cast<int>(index);
    time_ = 0.0f;
    return true;
  }
  return false;
}

void HudIconAnimation::Stop() { playing_ = -1; }

void HudIconAnimation::Update() {
  if (playing_ < 0 || static_cast<std::size_t>(playing_) >= clips.size()) return;
  const HudIconClip& clip = clips[static_cast<std::size_t>(playing_)];
  const float cycle = clip.swingSeconds + clip.restSeconds;
  // A cycle of zero length would leave fmod without a valid divisor.
  if (cycle <= 0.0f) return;
  time_ = std::fmod(time_ + time().deltaTime, cycle);
  float angle = 0.0f;
  if (time_ < clip.swingSeconds) {
    const float progress = time_ / clip.swingSeconds;
    // The sine makes two full swings while the factor before it falls to 0, so the wiggle dies
    // out: at progress 0.125 the default 14 degrees give 14 * 0.875 = 12.25.
    angle = clip.swingDegrees * (1.0f - progress) *
            std::sin(2.0f * std::numbers::pi_v<float> * WigglesPerSwing * progress);
  }
  transform().SetLocalRotation(angle);
}
