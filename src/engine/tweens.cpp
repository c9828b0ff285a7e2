/*
 * Keeps tweens in reused slots and moves them on frame by frame. Create fills a slot and lists its
 * index in order_; Step walks that list and resolves each object, and Advance then writes the
 * current value or passes the tween to End. End marks the slot dead and makes its handles stale at
 * once, but the index stays in order_ until Compact, the last act of Step, drops it and frees the
 * slot. Completions can therefore create or end tweens during a pass without shifting the entries
 * being walked.
 */
#include "engine/tweens.h"

#include "engine/game_object.h"
#include "engine/slot_reuse.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_calls.h"
#include "engine/tween.h"

namespace engine {

namespace {

// Moves whole loops out of the tween's clock; true once the last loop has been played.
bool PlayedOut(Tween& tween) {
  // Leaving here also keeps a zero duration out of the divisions below and in Advance.
  if (tween.duration <= 0.0f) return true;  // an instant tween, whatever its loops
  if (tween.time < tween.duration) return false;
  const float whole = std::floor(tween.time / tween.duration);
  // With 3 loops of 0.5 s, 1 done and 1.2 s on the clock, whole is 2 and 2 loops remain, so the
  // tween is over. At 0.7 s whole is 1, the clock drops to 0.2 s and loopsDone becomes 2.
  if (tween.loops >= 0 && whole >= static_cast<float>(tween.loops - tween.loopsDone)) return true;
  // Rounding in the product could leave the clock just below zero, hence the max.
  tween.time = std::max(0.0f, tween.time - whole * tween.duration);
  // An endless tween counts only odd and even loops, which is all a yoyo needs, so it never overflows.
  tween.loopsDone = tween.loops < 0 ? (tween.loopsDone + static_cast<int>(std::fmod(whole, 2.0f))) % 2
                                    : tween.loopsDone + static_cast<int>(whole);
  return false;
}

bool Backwards(const Tween& tween) { return tween.loopType == LoopType::Yoyo && tween.loopsDone % 2 == 1; }

// Progress at the end of the last loop: a yoyo with an even count ends where it began.
float EndProgress(const Tween& tween) {
  // An endless yoyo fails the loops > 0 test, so completing it lands on the target value.
  return tween.loopType == LoopType::Yoyo && tween.loops > 0 && tween.loops % 2 == 0 ? 0.0f : 1.0f;
}

void Begin(Tween& tween, GameObject& object) {
  tween.from = ReadProperty(tween, object);
  tween.started = true;
}

}  // namespace

Tweens::Tweens(Engine& engine) : engine_(&engine) {}

Tweens::~Tweens() = default;

TweenBuilder Tweens::Move(GameObject& object, Vec2 to, float seconds) {
  return Create(TweenKind::Position, object, to, seconds);
}

TweenBuilder Tweens::MoveX(GameObject& object, float x, float seconds) {
  return Create(TweenKind::PositionX, object, {x, 0.0f}, seconds);
}

TweenBuilder Tweens::MoveY(GameObject& object, float y, float seconds) {
  return Create(TweenKind::PositionY, object, {0.0f, y}, seconds);
}

TweenBuilder Tweens::LocalMove(GameObject& object, Vec2 to, float seconds) {
  return Create(TweenKind::LocalPosition, object, to, seconds);
}

TweenBuilder Tweens::LocalMoveX(GameObject& object, float x, float seconds) {
  return Create(TweenKind::LocalPositionX, object, {x, 0.0f}, seconds);
}

TweenBuilder Tweens::LocalMoveY(GameObject& object, float y, float seconds) {
  return Create(TweenKind::LocalPositionY, object, {0.0f, y}, seconds);
}

TweenBuilder Tweens::Scale(GameObject& object, Vec2 to, float seconds) {
  return Create(TweenKind::LocalScale, object, to, seconds);
}

TweenBuilder Tweens::PunchScale(GameObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  TweenBuilder builder = Create(TweenKind::PunchScale, object, punch, seconds);
  // Create has just made this tween alive, so Find cannot return nullptr here.
  Tween& tween = *Find(builder.handle());
  tween.vibrato = std::max(vibrato, 0);
  tween.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return builder;
}

TweenBuilder Tweens::ShakeScale(GameObject& object, float seconds, float strength, int vibrato, float randomness,
                                bool fadeOut) {
  TweenBuilder builder = Create(TweenKind::ShakeScale, object, {strength, 0.0f}, seconds);
  Tween& tween = *Find(builder.handle());
  tween.vibrato = std::max(vibrato, 0);
  tween.randomness = std::clamp(randomness, 0.0f, 180.0f);
  tween.fadeOut = fadeOut;
  return builder;
}

TweenBuilder Tweens::StartFade(GameObject& owner, Fadable& target, float alpha, float seconds) {
  TweenBuilder builder = Create(TweenKind::Alpha, owner, {alpha, 0.0f}, seconds);
  Find(builder.handle())->fadable = &target;
  return builder;
}

TweenBuilder Tweens::StartFill(GameObject& owner, Fillable& target, float amount, float seconds) {
  TweenBuilder builder = Create(TweenKind::Fill, owner, {amount, 0.0f}, seconds);
  Find(builder.handle())->fillable = &target;
  return builder;
}

TweenBuilder Tweens::Create(TweenKind kind, GameObject& object, Vec2 to, float seconds) {
  const std::uint32_t index = TakeSlot(slots_, freeSlots_);
  Tween& tween = slots_[index];
  // The slot's generation outlives the reset, so handles to its earlier tweens still fail to
  // match.
  const std::uint32_t generation = tween.generation;
  tween = Tween{};
  tween.generation = generation;
  tween.kind = kind;
  tween.object = object.ref();
  tween.to = to;
  tween.duration = std::max(seconds, 0.0f);
  // Tweens of every kind draw from this counter, so an extra move created earlier changes the
  // directions of a later shake.
  tween.seed = nextSeed_++;
  tween.alive = true;
  order_.push_back(index);
  ++active_;
  return TweenBuilder(*this, {index, generation});
}

Tween* Tweens::Find(TweenHandle handle) { return IsActive(handle) ? &slots_[handle.index] : nullptr; }

bool Tweens::IsActive(TweenHandle handle) const {
  if (handle.IsNull() || handle.index >= slots_.size()) return false;
  const Tween& tween = slots_[handle.index];
  return tween.alive && tween.generation == handle.generation;
}

bool Tweens::IsTweening(const GameObject& object) const {
  const ObjectRef ref = object.ref();
  return std::any_of(order_.begin(), order_.end(), [this, ref](std::uint32_t index) {
    // Ended tweens stay listed until the next Compact, so alive has to be checked too.
    return slots_[index].alive && slots_[index].object == ref;
  });
}

int Tweens::Complete(GameObject& object) { return EndAllOf(object, true); }

int Tweens::Kill(GameObject& object, bool complete) { return EndAllOf(object, complete); }

void Tweens::Kill(TweenHandle handle, bool complete) {
  Tween* tween = Find(handle);
  if (!tween) return;
  // If the object no longer resolves, the tween ends as a plain kill, without its completion.
  End(handle.index, complete ? engine::Resolve(*engine_, tween->object) : nullptr);
}

int Tweens::EndAllOf(GameObject& object, bool complete) {
  const ObjectRef ref = object.ref();
  // Index loop over the tweens there were at the call: completions may add more.
  const std::size_t count = order_.size();
  int ended = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = order_[i];
    // Checked at each turn because a completion run earlier in this loop may have ended this tween
    // already; it is then not counted.
    if (!slots_[index].alive || slots_[index].object != ref) continue;
    End(index, complete ? &object : nullptr);
    ++ended;
  }
  return ended;
}

void Tweens::Step(float gameSeconds, float realSeconds) {
  // Tweens started by completions during this pass first move next frame.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = order_[i];
    const Tween& tween = slots_[index];
    if (!tween.alive) continue;
    GameObject* object = engine::Resolve(*engine_, tween.object);
    if (!object) {
      End(index, nullptr);
      continue;
    }
    // The tween reference must not be used after this call, as a completion may grow slots_ and
    // move its elements.
    Advance(index, *object, tween.unscaled ? realSeconds : gameSeconds);
  }
  Compact();
}

void Tweens::Advance(std::uint32_t index, GameObject& object, float seconds) {
  Tween& tween = slots_[index];
  tween.time += seconds;
  if (!tween.started) {
    if (tween.time < tween.delay) return;
    // Time beyond the delay counts towards the first loop: a delay of 0.5 s reached at 0.52 s
    // starts the loop 0.02 s in, and the tween moves in this same frame.
    tween.time -= tween.delay;
    Begin(tween, object);
  }
  if (PlayedOut(tween)) {
    End(index, &object);
    return;
  }
  const float progress = std::min(tween.time / tween.duration, 1.0f);
  // In a yoyo's second loop, a quarter of the way through, progress 0.25 is played as 0.75.
  WriteProperty(tween, object, ValueAt(tween, Backwards(tween) ? 1.0f - progress : progress));
}

void Tweens::End(std::uint32_t index, GameObject* completeOn) {
  Tween& tween = slots_[index];
  if (completeOn) {
    // A tween completed during its delay has not read its start value yet, and ValueAt works from
    // the tween's state.
    if (!tween.started) Begin(tween, *completeOn);
    WriteProperty(tween, *completeOn, ValueAt(tween, EndProgress(tween)));
  }
  // The slot is settled before the completion runs, since it may start, kill or complete tweens.
  std::function<void()> completion = std::move(tween.onComplete);
  tween.onComplete = nullptr;
  tween.alive = false;
  // Makes every handle to this tween stale; a counter that wraps round skips 0 and goes on from 1.
  if (++tween.generation == 0) tween.generation = 1;
  --active_;
  endedSlots_.push_back(index);
  // This comes last because the completion may create tweens and so reallocate slots_, leaving the
  // tween reference dangling. The callback itself was moved to a local, so it survives that.
  if (completeOn && completion) completion();
}

void Tweens::Compact() {
  if (endedSlots_.empty()) return;
  // Indices leave order_ before their slots are freed; a slot reused while still listed would
  // appear twice and advance twice per frame.
  std::erase_if(order_, [this](std::uint32_t index) { return !slots_[index].alive; });
  freeSlots_.insert(freeSlots_.end(), endedSlots_.begin(), endedSlots_.end());
  endedSlots_.clear();
}

}  // namespace engine
