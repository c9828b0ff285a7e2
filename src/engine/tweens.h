#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/tween_builder.h"
#include "engine/tween_handle.h"
#include "engine/vec2.h"

namespace engine {

class Component;
class Engine;
class Fadable;
class Fillable;
class GameObject;
enum class TweenKind : std::uint8_t;

// The tweens of one engine: each drives one property of one object from its value at the start
// to a target over a duration. They advance once per frame, after the routines, in creation
// order; a tween created before that step moves in the same frame, one created by a completion
// during the step moves from the next frame on. A tween belongs to its object: when the object
// is destroyed its tweens go with it, silently, at the next step; an inactive object's tweens
// keep running, as the object may be shown again mid-way. Slots are reused, so steady play
// allocates nothing here.
class Tweens {
 public:
  // The engine resolves each tween's object, so that a destroyed one is noticed.
  explicit Tweens(Engine& engine);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Moves the world position to `to` (world units) over `seconds`.
  TweenBuilder Move(GameObject& object, Vec2 to, float seconds);
  // Moves only the world x (or y), leaving the other axis free for others to drive.
  TweenBuilder MoveX(GameObject& object, float x, float seconds);
  TweenBuilder MoveY(GameObject& object, float y, float seconds);
  // The same in the parent's space.
  TweenBuilder LocalMove(GameObject& object, Vec2 to, float seconds);
  TweenBuilder LocalMoveX(GameObject& object, float x, float seconds);
  TweenBuilder LocalMoveY(GameObject& object, float y, float seconds);
  // Scales the local scale to `to` (1 = natural size) over `seconds`.
  TweenBuilder Scale(GameObject& object, Vec2 to, float seconds);
  TweenBuilder Scale(GameObject& object, float to, float seconds) { return Scale(object, Vec2{to, to}, seconds); }
  // Kicks the scale by `punch` and lets it swing back to where it started: vibrato swings per
  // second (10 is lively), elasticity 0 (never past the start) to 1 (as far past as towards).
  TweenBuilder PunchScale(GameObject& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
  // Jitters the scale by up to `strength` and settles back where it started: vibrato swings per
  // second; randomness, in degrees 0 to 180, is how far each swing may turn from straight back.
  // The same creation order gives the same shake.
  TweenBuilder ShakeScale(GameObject& object, float seconds, float strength = 1.0f, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
  // Fades a component's opacity to `alpha` (0..1) over `seconds`.
  template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, Fadable>
  TweenBuilder Fade(T& target, float alpha, float seconds) {
    return StartFade(target.gameObject(), target, alpha, seconds);
  }
  // Tweens a component's fill amount to `amount` (0..1) over `seconds`.
  template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, Fillable>
  TweenBuilder Fill(T& target, float amount, float seconds) {
    return StartFill(target.gameObject(), target, amount, seconds);
  }

  // Jumps every tween of the object to its end, in creation order, running each completion.
  // Tweens that those completions start are left running. Returns how many were completed.
  int Complete(GameObject& object);
  // Removes every tween of the object where it stands, without completions (or, with complete,
  // as Complete does). Returns how many were removed.
  int Kill(GameObject& object, bool complete = false);
  // Removes one tween (or completes it); a stale or null handle is ignored.
  void Kill(TweenHandle handle, bool complete = false);
  // True while the object has a tween, waiting out its delay or running.
  bool IsTweening(const GameObject& object) const;
  // True while the tween a handle names is waiting out its delay or running.
  bool IsActive(TweenHandle handle) const;
  // Tweens waiting or running, counting those of objects destroyed since the last step.
  int activeCount() const { return active_; }

  // Advances every tween by one frame: gameSeconds of scaled time, realSeconds of real time.
  void Step(float gameSeconds, float realSeconds);

 private:
  friend class TweenBuilder;

  TweenBuilder Create(TweenKind kind, GameObject& object, Vec2 to, float seconds);
  TweenBuilder StartFade(GameObject& owner, Fadable& target, float alpha, float seconds);
  TweenBuilder StartFill(GameObject& owner, Fillable& target, float amount, float seconds);
  // The live tween a handle names, or nullptr.
  Tween* Find(TweenHandle handle);
  void Advance(std::uint32_t index, GameObject& object, float seconds);
  // Ends a tween. With an object it first applies the end value and then runs the completion;
  // without, it just goes.
  void End(std::uint32_t index, GameObject* completeOn);
  int EndAllOf(GameObject& object, bool complete);
  // Drops ended tweens from the creation order and makes their slots reusable.
  void Compact();

  Engine* engine_;
  std::vector<Tween> slots_;
  std::vector<std::uint32_t> order_;       // slot indices in creation order
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> endedSlots_;  // reusable once order_ no longer lists them
  std::uint32_t nextSeed_ = 1;
  int active_ = 0;
};

}  // namespace engine
