/*
 * Builds example shapes as lists of layers in texel coordinates and draws nothing itself. Layers
 * are pushed from back to front, so the order of the push_back calls decides what covers what. The
 * plane and the ball derive their gradients and outlines from the caller's colours through Shade,
 * while the star gives one colour per point.
 */
#include "engine/render/sample_art.h"

#include "engine/render/shape_layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ArtShape SamplePlane(Color body, Color wing) {
  const Color outline = Shade(wing, 0.55f);
  ArtShape plane{.width = 128, .height = 128, .layers = {}};
  plane.layers.push_back(Polygon({{54, 48}, {8, 76}, {6, 88}, {54, 78}, {74, 78}, {122, 88}, {120, 76}, {74, 48}},
                                 Shade(wing, 1.15f), Shade(wing, 0.8f)));
  plane.layers.push_back(
      Polygon({{58, 100}, {38, 112}, {38, 120}, {58, 116}, {70, 116}, {90, 120}, {90, 112}, {70, 100}}, wing,
              Shade(wing, 0.8f)));
  const std::vector<PointF> fuselage = {{64, 4},   {71, 16},  {74, 34},  {74, 100}, {70, 120},
                                        {58, 120}, {54, 100}, {54, 34},  {57, 16}};
  // Pushed before the fill, which covers the inner half of the 3-texel line and leaves about 1.5
  // texels showing as an outline.
  plane.layers.push_back(Stroke(fuselage, 3, outline, true));
  plane.layers.push_back(Polygon(fuselage, Shade(body, 1.25f), Shade(body, 0.75f)));
  plane.layers.push_back(Disc({64, 30}, 7, {220, 245, 255, 255}, {60, 120, 170, 255}));
  return plane;
}

ArtShape SampleCircle(Color color, int diameter) {
  const float radius = static_cast<float>(diameter) * 0.5f;
  ArtShape circle{.width = diameter, .height = diameter, .layers = {}};
  circle.layers.push_back(Disc({radius, radius}, radius - 1, Shade(color, 1.4f), Shade(color, 0.85f)));
  // For a diameter of 64 the dark line runs from radius 28 to 31, one texel short of the texture's
  // edge.
  circle.layers.push_back(Ring({radius, radius}, radius - 1, radius - 4, Shade(color, 0.5f)));
  return circle;
}

ArtShape SampleStar(Color inner, Color outer, int points, int size) {
  const float half = static_cast<float>(size) * 0.5f;
  const float outer_radius = half - 1;
  const float inner_radius = outer_radius * 0.45f;
  const int tips = std::max(3, points);
  PolygonLayer star;
  // Tips and notches alternate: 5 tips give 10 points 36 degrees apart, the even ones on the outer
  // radius.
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
  shape.layers.push_back(Disc({half, half}, inner_radius, inner, {inner.r, inner.g, inner.b, 0}));
  return shape;
}

}  // namespace engine
