#pragma once
// Short builders of the usual shape layers, for the files that describe the game's art: a disc,
// a ring, a rounded box, a polygon shaded top to bottom and a stroke, each with the fields that
// art leaves alone (no hole, segments chosen by the rasteriser, no colour per point) filled in.

#include <utility>
#include <vector>

#include "engine/render/shape.h"

namespace engine {

inline CircleLayer Disc(PointF centre, float radius, Color inner, Color outer) {
  return {.centre = centre, .radius = radius, .inner = inner, .outer = outer, .inner_radius = 0, .segments = 0};
}

inline CircleLayer Ring(PointF centre, float radius, float innerRadius, Color color) {
  return {.centre = centre, .radius = radius, .inner = color, .outer = color, .inner_radius = innerRadius, .segments = 0};
}

inline RoundedRectLayer Rounded(RectF rect, float radius, Color top, Color bottom) {
  return {.rect = rect, .corner_radius = radius, .top = top, .bottom = bottom};
}

inline PolygonLayer Polygon(std::vector<PointF> points, Color top, Color bottom) {
  return {.points = std::move(points), .top = top, .bottom = bottom, .colors = {}};
}

inline StrokeLayer Stroke(std::vector<PointF> points, float width, Color color, bool closed = false) {
  return {.points = std::move(points), .width = width, .color = color, .closed = closed};
}

}  // namespace engine
