#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

// A flip-book on a sprite renderer: it steps through the frames (art names) at fps_speed whole
// cycles per second. Frame 0 is the renderer's starting picture: the cycle shows frames 1 to the
// last in turn and never frame 0 again. With fewer than two frames it leaves the picture be.
class AnimationFrame final : public engine::Component {
 public:
  void Start() override;
  void LateUpdate() override;

  // Scene data.
  engine::SpriteRenderer* sprite_renderer = nullptr;
  std::vector<std::string> sprite_frames;  // art names
  int fps_speed = 1;                       // cycles per second, at least 1

  // The frame shown last (0 before the first step and after the last frame).
  int IndexFrame() const { return index_frame; }

 private:
  int index_frame = 0;
  float fps_time = 0.0f;     // s per frame
  float current_fps = 0.0f;  // s since the last step
  int count = 0;
};
