/*
 * Draws the language emblems and the tick mark as stacks of layers and registers each under its
 * art name. An emblem is painted back to front: Emblem lays down the rim, Bands or Cross paints a
 * square-cornered field over it, then Finish covers the corners with rim colour and adds the
 * light. Later layers cover earlier ones, so Finish has to come after the field. Coordinates are
 * texels, with y growing downwards.
 */
#include "ui/language_art.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/art_cache.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using engine::Color;
using engine::PointF;
using engine::RectF;
using namespace hud_art_shapes;

constexpr Color FieldRim{24, 28, 46, 255};
constexpr float Inset = 3;     // texels of rim around the field
constexpr float Corner = 9;    // the field's corner radius

// For the 96 by 64 emblem this is a 90 by 58 field with its top left at (3, 3).
constexpr RectF FieldRect{Inset, Inset, language_art::EmblemWidth - 2 * Inset, language_art::EmblemHeight - 2 * Inset};

// A radius of 0 and the same colour at both ends give a flat, square-cornered rectangle.
engine::RoundedRectLayer Plain(RectF rect, Color color) { return Rounded(rect, 0, color, color); }

// The emblem's rim; the caller paints the field square, then Finish rounds its corners and adds the
// light across its top.
ArtShape Emblem() {
  ArtShape shape{.width = language_art::EmblemWidth, .height = language_art::EmblemHeight, .layers = {}};
  // The outer radius is 9 + 3 = 12, so the rim stays 3 texels wide round the corners too.
  shape.layers.push_back(Rounded({0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)},
                                 Corner + Inset, FieldRim, FieldRim));
  return shape;
}

// Paints the rim over what lies outside the field's rounded corners: the square corner less a
// quarter disc, at each of the four corners.
void RoundCorners(ArtShape& shape) {
  constexpr int Steps = 8;
  const PointF corners[] = {{FieldRect.x, FieldRect.y},
                            {FieldRect.x + FieldRect.w, FieldRect.y},
                            {FieldRect.x + FieldRect.w, FieldRect.y + FieldRect.h},
                            {FieldRect.x, FieldRect.y + FieldRect.h}};
  for (const PointF corner : corners) {
    // The signs point from the corner into the field, (1, 1) at the top left and (-1, -1) at the
    // bottom right, so one formula serves all four corners.
    const float sx = corner.x == FieldRect.x ? 1.0f : -1.0f;
    const float sy = corner.y == FieldRect.y ? 1.0f : -1.0f;
    const PointF centre{corner.x + sx * Corner, corner.y + sy * Corner};
    // The polygon starts at the corner itself and then follows the arc from one edge to the other.
    // At the top left the corner is (3, 3) and the arc's centre (12, 12): step 0 gives (3, 12) and
    // step 8 gives (12, 3).
    std::vector<PointF> points{corner};
    for (int step = 0; step <= Steps; ++step) {
      const float angle = 0.5f * std::numbers::pi_v<float> * static_cast<float>(step) / Steps;
      points.push_back({centre.x - sx * Corner * std::cos(angle), centre.y - sy * Corner * std::sin(angle)});
    }
    shape.layers.push_back(Polygon(std::move(points), FieldRim, FieldRim));
  }
}

void Finish(ArtShape& shape) {
  RoundCorners(shape);
  // The light goes on last, over field and corners alike. It covers the upper 38% of the field,
  // inset by 4 texels at the sides, and fades to nothing at its lower edge.
  shape.layers.push_back(Rounded({FieldRect.x + 4, FieldRect.y + 2, FieldRect.w - 8, FieldRect.h * 0.38f}, Corner - 2,
                                 {255, 255, 255, 80}, {255, 255, 255, 0}));
}

// Bands across the field, top to bottom (or left to right when upright), each as wide as its weight.
ArtShape Bands(std::initializer_list<std::pair<Color, float>> bands, bool upright) {
  ArtShape shape = Emblem();
  float total = 0;
  // Weights count only against their sum. The Spanish 1, 2, 1 over a height of 58 give bands of
  // 14.5, 29 and 14.5 texels, which fill the field exactly.
  for (const auto& band : bands) total += band.second;
  const float length = upright ? FieldRect.w : FieldRect.h;
  float start = 0;
  for (const auto& [color, weight] : bands) {
    const float span = length * weight / total;
    shape.layers.push_back(Plain(upright ? RectF{FieldRect.x + start, FieldRect.y, span, FieldRect.h}
                                         : RectF{FieldRect.x, FieldRect.y + start, FieldRect.w, span},
                                 color));
    start += span;
  }
  Finish(shape);
  return shape;
}

ArtShape Cross(Color field, Color cross) {
  ArtShape shape = Emblem();
  shape.layers.push_back(Plain(FieldRect, field));
  constexpr float Bar = 12;
  // Half the bar is taken off the field's middle to centre it: the upright covers x 42 to 54, the
  // crossbar y 26 to 38.
  shape.layers.push_back(Plain({FieldRect.x + FieldRect.w / 2 - Bar / 2, FieldRect.y, Bar, FieldRect.h}, cross));
  shape.layers.push_back(Plain({FieldRect.x, FieldRect.y + FieldRect.h / 2 - Bar / 2, FieldRect.w, Bar}, cross));
  Finish(shape);
  return shape;
}

ArtShape TickShape() {
  ArtShape shape{.width = 48, .height = 48, .layers = {}};
  shape.layers.push_back(Disc({24, 24}, 23, engine::kWhite, {220, 230, 220, 255}));
  // Radius 20 over the white disc's 23 leaves a white ring 3 texels wide.
  shape.layers.push_back(Disc({24, 24}, 20, {120, 226, 96, 255}, {30, 150, 56, 255}));
  shape.layers.push_back(Stroke({{14, 25}, {21, 32}, {34, 16}}, 6, engine::kWhite));
  return shape;
}

}  // namespace

void RegisterLanguageArt(engine::ArtCache& art) {
  art.Register(language_art::English, Cross(engine::kWhite, {206, 22, 40, 255}));
  art.Register(language_art::Spanish, Bands({{{198, 11, 30, 255}, 1}, {{255, 196, 0, 255}, 2}, {{198, 11, 30, 255}, 1}}, false));
  art.Register(language_art::French,
               Bands({{{0, 85, 164, 255}, 1}, {engine::kWhite, 1}, {{239, 65, 53, 255}, 1}}, true));
  art.Register(language_art::German, Bands({{{20, 20, 20, 255}, 1}, {{221, 0, 0, 255}, 1}, {{255, 206, 0, 255}, 1}}, false));
  art.Register(language_art::Current, TickShape());
}
