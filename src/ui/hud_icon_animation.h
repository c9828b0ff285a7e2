#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

// One attention clip of a HUD icon: a quick wiggle of the icon's turn that dies down, then a rest,
// over and over.
struct HudIconClip {
  std::string name;
  float swingDegrees = 14.0f;  // the first swing's turn either way
  float swingSeconds = 0.6f;   // s the wiggle lasts
  float restSeconds = 1.2f;    // s of stillness before the next wiggle
};

// Plays the clips of an icon by name on its own object's turn, the way an animation player plays
// its clips.
class HudIconAnimation final : public engine::Component {
 public:
  std::vector<HudIconClip> clips;

  // Plays the clip of that name from its start; false, leaving the icon as it is, when there is none.
  bool Play(std::string_view clip);
  // Stops the clip where it stands.
  void Stop();
  bool isPlaying() const { return playing_ >= 0; }

  void Update() override;

 private:
  int playing_ = -1;  // index into clips, -1 when stopped
  float time_ = 0.0f;  // s into the clip's cycle
};
