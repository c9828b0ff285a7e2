#pragma once
// Small builders of shape layers shared by the HUD's art files.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/shape.h"

namespace hud_art_shapes {

using engine::Color;
using engine::PointF;

using engine::Shade;

inline Color WithAlphaByte(Color color, std::uint8_t alpha) { return {color.r, color.g, color.b, alpha}; }

inline engine::CircleLayer Disc(PointF centre, float radius, Color inner, Color outer) {
  return {.centre = centre, .radius = radius, .inner = inner, .outer = outer, .inner_radius = 0, .segments = 0};
}

inline engine::CircleLayer Ring(PointF centre, float radius, float innerRadius, Color color) {
  return {.centre = centre, .radius = radius, .inner = color, .outer = color, .inner_radius = innerRadius, .segments = 0};
}

inline engine::RoundedRectLayer Rounded(engine::RectF rect, float radius, Color top, Color bottom) {
  return {.rect = rect, .corner_radius = radius, .top = top, .bottom = bottom};
}

inline engine::PolygonLayer Polygon(std::vector<PointF> points, Color top, Color bottom) {
  return {.points = std::move(points), .top = top, .bottom = bottom, .colors = {}};
}

inline engine::StrokeLayer Stroke(std::vector<PointF> points, float width, Color color, bool closed = false) {
  return {.points = std::move(points), .width = width, .color = color, .closed = closed};
}

// A star of `tips` points around `centre`, the first pointing straight up.
inline std::vector<PointF> StarPoints(PointF centre, float outer, float inner, int tips) {
  std::vector<PointF> points;
  for (int i = 0; i < tips * 2; ++i) {
    const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / static_cast<float>(tips) - 0.5f);
    const float radius = i % 2 == 0 ? outer : inner;
    points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return points;
}

// The outline that keeps an icon readable on any face or card, and its width in texels.
inline constexpr Color Ink{30, 24, 40, 255};
inline constexpr float InkWidth = 3.0f;

// An empty 64 x 64 icon.
inline engine::ArtShape Icon() { return engine::ArtShape{.width = 64, .height = 64, .layers = {}}; }

// A stroke with an ink edge.
inline void InkedStroke(engine::ArtShape& shape, std::vector<PointF> points, float width, Color color) {
  shape.layers.push_back(Stroke(points, width + InkWidth * 2, Ink));
  shape.layers.push_back(Stroke(std::move(points), width, color));
}

// An outlined polygon: the ink line first, the fill over it.
inline void Outlined(engine::ArtShape& shape, std::vector<PointF> points, Color top, Color bottom) {
  shape.layers.push_back(Stroke(points, InkWidth * 2, Ink, true));
  shape.layers.push_back(Polygon(std::move(points), top, bottom));
}

// A disc cut into `slices` wedges of alternating colours.
inline std::vector<engine::ShapeLayer> Wedges(PointF centre, float radius, int slices, Color even, Color odd) {
  std::vector<engine::ShapeLayer> layers;
  constexpr int StepsPerWedge = 6;
  for (int slice = 0; slice < slices; ++slice) {
    std::vector<PointF> points{centre};
    for (int step = 0; step <= StepsPerWedge; ++step) {
      const float turn = (static_cast<float>(slice) + static_cast<float>(step) / StepsPerWedge) / static_cast<float>(slices);
      const float angle = 2.0f * std::numbers::pi_v<float> * turn;
      points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    const Color color = slice % 2 == 0 ? even : odd;
    layers.push_back(Polygon(std::move(points), color, color));
  }
  return layers;
}

}  // namespace hud_art_shapes
