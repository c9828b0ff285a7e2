#pragma once

#include <cstdint>
#include <functional>

#include "engine/ease.h"
#include "engine/object_ref.h"
#include "engine/tween_builder.h"
#include "engine/vec2.h"

namespace engine {

class Fadable;
class Fillable;
class GameObject;

// The property a tween drives.
enum class TweenKind : std::uint8_t {
  Position,        // world position
  PositionX,       // world x only
  PositionY,       // world y only
  LocalPosition,
  LocalPositionX,
  LocalPositionY,
  LocalScale,
  PunchScale,      // a scale impulse that swings back to the start
  ShakeScale,      // a scale jitter that settles back to the start
  Alpha,           // a Fadable's opacity, in x
  Fill,            // a Fillable's fill amount, in x
};

// One tween's state, kept in a reused slot of the tween system.
struct Tween {
  std::function<void()> onComplete;
  ObjectRef object;             // the object whose death ends the tween
  Fadable* fadable = nullptr;   // Alpha: a component of that object
  Fillable* fillable = nullptr; // Fill: a component of that object
  Vec2 from{};                  // read when the tween starts
  Vec2 to{};                    // the end value; Punch: the punch; Shake: strength in x
  float duration = 0.0f;        // seconds per loop
  float delay = 0.0f;           // seconds before the start
  float time = 0.0f;            // seconds into the delay, then into the current loop
  float elasticity = 1.0f;      // Punch: how far it swings past the start, 0 to 1
  float randomness = 90.0f;     // Shake: degrees a swing may turn away from straight back
  int vibrato = 10;             // Punch, Shake: swings per second
  int loops = 1;                // -1: no end
  int loopsDone = 0;            // with no end, only its parity is kept
  std::uint32_t seed = 0;       // Shake: picks its directions
  std::uint32_t generation = 1;
  TweenKind kind = TweenKind::Position;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool fadeOut = true;          // Shake: swings shrink towards the end
  bool started = false;
  bool alive = false;
};

// The current value of the tween's property on its object.
Vec2 ReadProperty(const Tween& tween, GameObject& object);
// Writes a value to the property; axis tweens write only their axis.
void WriteProperty(const Tween& tween, GameObject& object, Vec2 value);
// The value at linear progress 0..1 through one loop.
Vec2 ValueAt(const Tween& tween, float progress);

}  // namespace engine
