#include "engine/render/sample_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {


}  // namespace

ArtShape SamplePlane(Color body, Color wing) {
  const Color outline = Shade(wing, 0.55f);
  ArtShape plane{.width = 128, .height = 128, .layers = {}};
  plane.layers.push_back(PolygonLayer{
      .points = {{54, 48}, {8, 76}, {6, 88}, {54, 78}, {74, 78}, {122, 88}, {120, 76}, {74, 48}},
      .top = Shade(wing, 1.15f), .bottom = Shade(wing, 0.8f), .colors = {}});
  plane.layers.push_back(PolygonLayer{
      .points = {{58, 100}, {38, 112}, {38, 120}, {58, 116}, {70, 116}, {90, 120}, {90, 112}, {70, 100}},
      .top = wing, .bottom = Shade(wing, 0.8f), .colors = {}});
  const std::vector<PointF> fuselage = {{64, 4},   {71, 16},  {74, 34},  {74, 100}, {70, 120},
                                        {58, 120}, {54, 100}, {54, 34},  {57, 16}};
  plane.layers.push_back(StrokeLayer{.points = fuselage, .width = 3, .color = outline, .closed = true});
  plane.layers.push_back(
      PolygonLayer{.points = fuselage, .top = Shade(body, 1.25f), .bottom = Shade(body, 0.75f), .colors = {}});
  plane.layers.push_back(CircleLayer{.centre = {64, 30},
                                     .radius = 7,
                                     .inner = {220, 245, 255, 255},
                                     .outer = {60, 120, 170, 255},
                                     .inner_radius = 0,
                                     .segments = 0});
  return plane;
}

ArtShape SampleCircle(Color color, int diameter) {
  const float radius = static_cast<float>(diameter) * 0.5f;
  ArtShape circle{.width = diameter, .height = diameter, .layers = {}};
  circle.layers.push_back(CircleLayer{.centre = {radius, radius},
                                      .radius = radius - 1,
                                      .inner = Shade(color, 1.4f),
                                      .outer = Shade(color, 0.85f),
                                      .inner_radius = 0,
                                      .segments = 0});
  circle.layers.push_back(CircleLayer{.centre = {radius, radius},
                                      .radius = radius - 1,
                                      .inner = Shade(color, 0.5f),
                                      .outer = Shade(color, 0.5f),
                                      .inner_radius = radius - 4,
                                      .segments = 0});
  return circle;
}

ArtShape SampleStar(Color inner, Color outer, int points, int size) {
  const float half = static_cast<float>(size) * 0.5f;
  const float outer_radius = half - 1;
  const float inner_radius = outer_radius * 0.45f;
  const int tips = std::max(3, points);
  PolygonLayer star;
  for (int i = 0; i < tips * 2; ++i) {
    // Start straight up; y grows downwards.
    const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) / static_cast<float>(tips) - 0.5f);
    const float radius = i % 2 == 0 ? outer_radius : inner_radius;
    star.points.push_back({half + radius * std::cos(angle), half + radius * std::sin(angle)});
    star.colors.push_back(i % 2 == 0 ? outer : inner);
  }
  ArtShape shape{.width = size, .height = size, .layers = {}};
  shape.layers.push_back(std::move(star));
  // A bright centre so the gradient reads as a glow rather than flat inner points.
  shape.layers.push_back(CircleLayer{.centre = {half, half},
                                     .radius = inner_radius,
                                     .inner = inner,
                                     .outer = {inner.r, inner.g, inner.b, 0},
                                     .inner_radius = 0,
                                     .segments = 0});
  return shape;
}

}  // namespace engine
