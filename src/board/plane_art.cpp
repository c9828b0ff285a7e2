#include "board/plane_art.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using engine::CircleLayer;
using engine::Color;
using engine::PointF;
using engine::PolygonLayer;
using engine::StrokeLayer;

constexpr int Size = 128;
constexpr float Centre = 64.0f;
constexpr int LevelsPerBlock = 5;

struct Livery {
  Color body;
  Color wing;
  Color accent;
};

// One livery per block of five levels, from plain to precious.
constexpr std::array<Livery, 6> Liveries = {{
    {{150, 200, 240, 255}, {225, 235, 245, 255}, {60, 120, 200, 255}},
    {{90, 180, 90, 255}, {190, 225, 170, 255}, {30, 110, 40, 255}},
    {{245, 150, 50, 255}, {250, 215, 150, 255}, {190, 80, 20, 255}},
    {{215, 50, 50, 255}, {240, 160, 150, 255}, {120, 20, 30, 255}},
    {{140, 70, 200, 255}, {200, 170, 240, 255}, {70, 30, 130, 255}},
    {{45, 45, 55, 255}, {240, 200, 70, 255}, {255, 230, 120, 255}},
}};

// t of the way from a to b (0..1), alpha included.
Color Blend(Color a, Color b, float t) {
  const auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Color Darker(Color c, float t) { return Blend(c, {0, 0, 0, c.a}, t); }
Color Lighter(Color c, float t) { return Blend(c, {255, 255, 255, c.a}, t); }

// The polygon and its mirror image across the plane's centre line.
void AddMirrored(engine::ArtShape& art, const std::vector<PointF>& left, Color top, Color bottom) {
  std::vector<PointF> right;
  right.reserve(left.size());
  for (const PointF p : left) right.push_back({2.0f * Centre - p.x, p.y});
  art.layers.push_back(PolygonLayer{.points = left, .top = top, .bottom = bottom, .colors = {}});
  art.layers.push_back(PolygonLayer{.points = right, .top = top, .bottom = bottom, .colors = {}});
}

void AddDisc(engine::ArtShape& art, PointF centre, float radius, Color inner, Color outer) {
  art.layers.push_back(CircleLayer{
      .centre = centre, .radius = radius, .inner = inner, .outer = outer, .inner_radius = 0.0f, .segments = 0});
}

}  // namespace

engine::ArtShape PlaneArt(int level) {
  const int clamped = std::clamp(level, 1, 30);
  const int block = (clamped - 1) / LevelsPerBlock;
  const int step = (clamped - 1) % LevelsPerBlock;
  const Livery& livery = Liveries[static_cast<std::size_t>(block)];
  const float growth = static_cast<float>(clamped - 1) / 29.0f;  // 0 at level 1, 1 at level 30

  engine::ArtShape art{.width = Size, .height = Size, .layers = {}};
  if (block == 5) {
    art.layers.push_back(CircleLayer{.centre = {Centre, 66.0f},
                                     .radius = 62.0f,
                                     .inner = {255, 220, 90, 90},
                                     .outer = {255, 220, 90, 0},
                                     .inner_radius = 0.0f,
                                     .segments = 0});
  }

  // Main wings: the span grows with the level, and from level 16 the tips sweep back.
  const float span = 34.0f + 24.0f * growth + (step >= 1 ? 4.0f : 0.0f);
  const float sweep = block >= 3 ? 14.0f + 2.0f * static_cast<float>(block) : 4.0f;
  const float chord = 22.0f + 4.0f * static_cast<float>(block >= 2);
  const float rootFront = 46.0f;
  const std::vector<PointF> wing = {{Centre - 6.0f, rootFront},
                                    {Centre - span, rootFront + sweep + 10.0f},
                                    {Centre - span, rootFront + sweep + 10.0f + chord * 0.45f},
                                    {Centre - 6.0f, rootFront + chord + 8.0f}};
  AddMirrored(art, wing, Lighter(livery.wing, 0.1f), Darker(livery.wing, 0.2f));

  // Wing stripes count the step within the block.
  for (int stripe = 0; stripe <= step; ++stripe) {
    const float x = Centre - 14.0f - 5.0f * static_cast<float>(stripe);
    const float t = (Centre - x - 6.0f) / (span - 6.0f);
    const float y0 = rootFront + t * (sweep + 10.0f) + 3.0f;
    const float y1 = rootFront + chord + 8.0f + t * (sweep + 10.0f + chord * 0.45f - chord - 8.0f) - 3.0f;
    for (const float side : {x, 2.0f * Centre - x}) {
      art.layers.push_back(
          StrokeLayer{.points = {{side, y0}, {side, y1}}, .width = 2.5f, .color = livery.accent, .closed = false});
    }
  }

  // Engines under the wings: one pair from step 2, two pairs from step 4 (and always in the top blocks).
  const int enginePairs = (step >= 2 ? 1 : 0) + (step >= 4 || block >= 4 ? 1 : 0);
  for (int pair = 0; pair < enginePairs; ++pair) {
    const float offset = 20.0f + 12.0f * static_cast<float>(pair);
    const float t = (offset - 6.0f) / (span - 6.0f);
    const float y = rootFront + t * (sweep + 10.0f) + 8.0f;
    for (const float x : {Centre - offset, Centre + offset}) {
      if (block >= 4) AddDisc(art, {x, y + 15.0f}, 5.0f, {255, 240, 150, 255}, {255, 90, 20, 0});
      art.layers.push_back(engine::RoundedRectLayer{.rect = {x - 4.0f, y - 6.0f, 8.0f, 18.0f},
                                                    .corner_radius = 4.0f,
                                                    .top = Lighter(livery.accent, 0.2f),
                                                    .bottom = Darker(livery.accent, 0.3f)});
    }
  }

  // Tail: one fin pair, doubled and taller in the last two blocks.
  const float tailSpan = 14.0f + 4.0f * static_cast<float>(block);
  AddMirrored(
      art, {{Centre - 4.0f, 100.0f}, {Centre - tailSpan, 112.0f}, {Centre - tailSpan, 119.0f}, {Centre - 4.0f, 114.0f}},
      livery.wing, Darker(livery.wing, 0.25f));
  if (block >= 4) {
    for (const float x : {Centre - 9.0f, Centre + 9.0f}) {
      art.layers.push_back(
          StrokeLayer{.points = {{x, 96.0f}, {x, 118.0f}}, .width = 3.5f, .color = livery.accent, .closed = false});
    }
  }

  // Canards near the nose from step 3.
  if (step >= 3) {
    AddMirrored(art, {{Centre - 5.0f, 26.0f}, {Centre - 18.0f, 34.0f}, {Centre - 18.0f, 38.0f}, {Centre - 5.0f, 36.0f}},
                livery.wing, Darker(livery.wing, 0.2f));
  }

  // Fuselage, a little longer and wider with the level, with its outline and canopy.
  const float half = 7.0f + 2.0f * growth;
  const std::vector<PointF> fuselage = {
      {Centre, 6.0f - 3.0f * growth}, {Centre + half, 20.0f},         {Centre + half + 1.0f, 36.0f},
      {Centre + half, 102.0f},        {Centre + half - 3.0f, 121.0f}, {Centre - half + 3.0f, 121.0f},
      {Centre - half, 102.0f},        {Centre - half - 1.0f, 36.0f},  {Centre - half, 20.0f}};
  art.layers.push_back(
      StrokeLayer{.points = fuselage, .width = 3.0f, .color = Darker(livery.body, 0.5f), .closed = true});
  art.layers.push_back(PolygonLayer{
      .points = fuselage, .top = Lighter(livery.body, 0.25f), .bottom = Darker(livery.body, 0.25f), .colors = {}});
  art.layers.push_back(StrokeLayer{
      .points = {{Centre, 44.0f}, {Centre, 110.0f}}, .width = 2.0f, .color = livery.accent, .closed = false});
  AddDisc(art, {Centre, 30.0f}, 5.5f + 1.5f * growth, {220, 245, 255, 255}, {50, 110, 170, 255});
  if (block >= 4) AddDisc(art, {Centre, 124.0f}, 4.0f, {255, 250, 200, 255}, {255, 120, 30, 0});
  return art;
}
