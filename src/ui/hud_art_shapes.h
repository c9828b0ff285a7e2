#pragma once
// Small builders of shape layers shared by the HUD's art files (the usual layers come from
// engine/render/shape_layers.h).

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/shape.h"
#include "engine/render/shape_layers.h"

namespace hud_art_shapes {

using engine::Color;
using engine::PointF;

using engine::Shade;

using engine::Disc;
using engine::Polygon;
using engine::Ring;
using engine::Rounded;
using engine::Stroke;

inline Color WithAlphaByte(Color color, std::uint8_t alpha) { return {color.r, color.g, color.b, alpha}; }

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
