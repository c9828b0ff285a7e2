#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/fadable.h"
#include "engine/fillable.h"
#include "engine/game_object.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Exact at both ends (unlike a + (b - a) * t), so a finished tween sits on its target.
Vec2 Blend(Vec2 a, Vec2 b, float t) { return a * (1.0f - t) + b * t; }

// Punch and shake swing at least twice, so that even a short one visibly goes and comes back.
int SwingCount(const Tween& tween) {
  return std::max(2, static_cast<int>(std::lround(static_cast<float>(tween.vibrato) * tween.duration)));
}

// A well-mixed 32-bit value from a seed and a counter, so a shake looks random yet replays the same.
std::uint32_t Hash(std::uint32_t seed, std::uint32_t counter) {
  std::uint32_t h = seed * 0x9E3779B9u + counter * 0x85EBCA6Bu + 0x27D4EB2Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// Uniform in [0, 1).
float UnitFloat(std::uint32_t bits) { return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f); }

// A sine swing that decays to rest; the swings past the start are scaled by the elasticity.
Vec2 PunchOffset(const Tween& tween, float progress) {
  const float swing = std::sin(kPi * static_cast<float>(SwingCount(tween)) * progress);
  const float spring = swing < 0.0f ? swing * tween.elasticity : swing;
  return tween.to * (spring * (1.0f - progress));
}

// Knot k of a shake: the first and last are at rest; each one between points roughly away from the
// previous one, turned by up to `randomness` degrees.
Vec2 ShakeKnot(const Tween& tween, int knot, int knots) {
  if (knot <= 0 || knot >= knots) return {};
  const float fade = tween.fadeOut ? static_cast<float>(knots - knot) / static_cast<float>(knots) : 1.0f;
  const float heading = UnitFloat(Hash(tween.seed, 0)) * 360.0f;
  const float turn = (UnitFloat(Hash(tween.seed, static_cast<std::uint32_t>(knot))) * 2.0f - 1.0f) * tween.randomness;
  return Vec2{tween.to.x * fade, 0.0f}.Rotated(heading + static_cast<float>(knot) * 180.0f + turn);
}

Vec2 ShakeOffset(const Tween& tween, float progress) {
  const int knots = SwingCount(tween);
  const float position = progress * static_cast<float>(knots);
  const int knot = std::min(static_cast<int>(position), knots - 1);
  return Blend(ShakeKnot(tween, knot, knots), ShakeKnot(tween, knot + 1, knots), position - static_cast<float>(knot));
}

}  // namespace

Vec2 ReadProperty(const Tween& tween, GameObject& object) {
  const Transform& transform = object.transform();
  switch (tween.kind) {
    case TweenKind::Position:
    case TweenKind::PositionX:
    case TweenKind::PositionY:
      return transform.position();
    case TweenKind::LocalPosition:
    case TweenKind::LocalPositionX:
    case TweenKind::LocalPositionY:
      return transform.localPosition();
    case TweenKind::LocalScale:
    case TweenKind::PunchScale:
    case TweenKind::ShakeScale:
      return transform.localScale();
    case TweenKind::Alpha:
      return {tween.fadable->alpha(), 0.0f};
    case TweenKind::Fill:
      return {tween.fillable->fillAmount(), 0.0f};
  }
  return {};
}

void WriteProperty(const Tween& tween, GameObject& object, Vec2 value) {
  Transform& transform = object.transform();
  switch (tween.kind) {
    case TweenKind::Position:
      transform.SetPosition(value);
      return;
    case TweenKind::PositionX:
      transform.SetPosition({value.x, transform.position().y});
      return;
    case TweenKind::PositionY:
      transform.SetPosition({transform.position().x, value.y});
      return;
    case TweenKind::LocalPosition:
      transform.SetLocalPosition(value);
      return;
    case TweenKind::LocalPositionX:
      transform.SetLocalPosition({value.x, transform.localPosition().y});
      return;
    case TweenKind::LocalPositionY:
      transform.SetLocalPosition({transform.localPosition().x, value.y});
      return;
    case TweenKind::LocalScale:
    case TweenKind::PunchScale:
    case TweenKind::ShakeScale:
      transform.SetLocalScale(value);
      return;
    case TweenKind::Alpha:
      tween.fadable->SetAlpha(value.x);
      return;
    case TweenKind::Fill:
      tween.fillable->SetFillAmount(value.x);
      return;
  }
}

Vec2 ValueAt(const Tween& tween, float progress) {
  switch (tween.kind) {
    case TweenKind::PunchScale:
      return tween.from + PunchOffset(tween, progress);
    case TweenKind::ShakeScale:
      return tween.from + ShakeOffset(tween, progress);
    default:
      return Blend(tween.from, tween.to, ApplyEase(tween.ease, progress));
  }
}

}  // namespace engine
