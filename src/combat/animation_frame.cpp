/*
 * Flips the pictures by adding up frame time until one step's worth has passed, then sets the next
 * art name and starts the sum again.
 */
#include "combat/animation_frame.h"

#include "engine/scene/sprite_renderer.h"
#include "engine/time.h"

namespace {
constexpr int FewestFrames = 2;  // one starting picture and at least one to cycle through
}  // namespace

void AnimationFrame::Start() {
  if (fps_speed < 1) fps_speed = 1;
  current_fps = 0.0f;
  count = static_cast<int>(sprite_frames.size());
  // Four frames at fps_speed 2 give 1 / (2 * 4) = 0.125 s a step.
  if (count > 0) fps_time = 1.0f / static_cast<float>(fps_speed * count);
}

void AnimationFrame::LateUpdate() {
  if (count < FewestFrames || sprite_renderer == nullptr) return;
  current_fps += time().deltaTime;
  if (current_fps < fps_time) return;
  index_frame += 1;
  sprite_renderer->art.Set(sprite_frames[static_cast<std::size_t>(index_frame)]);
  if (index_frame == count - 1) index_frame = 0;
  current_fps = 0.0f;
}
