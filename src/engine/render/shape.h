#pragma once
// Descriptions of generated art: layers of simple shapes, drawn in order (later layers on top),
// in the texel space of the texture they become. Gradients come from per-vertex colours.

#include "engine/render/draw_types.h"

#include <variant>
#include <vector>

namespace engine {

// A simple polygon (convex or not, either winding, no self-crossing). Colours run from `top` at
// its highest point to `bottom` at its lowest, unless `colors` gives one colour per point.
struct PolygonLayer {
  std::vector<PointF> points;
  Color top = kWhite;
  Color bottom = kWhite;
  std::vector<Color> colors;
};

// A disc (or a ring when inner_radius > 0) shaded from `inner` at the centre (or inner edge) to
// `outer` at the rim: a radial gradient when the two differ.
struct CircleLayer {
  PointF centre{};
  float radius = 0;
  Color inner = kWhite;
  Color outer = kWhite;
  float inner_radius = 0;
  int segments = 0;  // 0 picks enough for a smooth rim at this radius
};

// A rectangle with rounded corners and a vertical gradient.
struct RoundedRectLayer {
  RectF rect{};
  float corner_radius = 0;
  Color top = kWhite;
  Color bottom = kWhite;
};

// A line of constant width through `points`, with round joints and ends.
struct StrokeLayer {
  std::vector<PointF> points;
  float width = 1;
  Color color = kWhite;
  bool closed = false;
};

using ShapeLayer = std::variant<PolygonLayer, CircleLayer, RoundedRectLayer, StrokeLayer>;

// One piece of art: its texture size in texels and its layers.
struct ArtShape {
  int width = 0;
  int height = 0;
  std::vector<ShapeLayer> layers;
};

}  // namespace engine
