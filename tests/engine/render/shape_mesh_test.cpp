/*
 * Checks the triangles made from polygons and shape layers by adding up their areas and comparing
 * the sum with the area known from geometry. TriangulatePolygon returns indices into the caller's
 * points, while AppendLayer adds vertices and indices to a ShapeMesh; both are read three indices
 * to a triangle. One more test looks at the vertex colours of a gradient.
 */
#include "engine/render/shape_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Half the cross product of two edges. Its sign depends on the winding, so the absolute value lets
// triangles of either direction count alike: (0,0), (10,0), (0,10) gives 50 both ways round.
float TriangleArea(PointF a, PointF b, PointF c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

float CoveredArea(const std::vector<PointF>& points, const std::vector<int>& triangles) {
  float area = 0;
  // Written as i + 2 < size because size() - 2 would wrap around for an empty list.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    area += TriangleArea(points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]);
  }
  return area;
}

struct PolygonCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<PointF> points;
  float area;
};

class Triangulate : public testing::TestWithParam<PolygonCase> {};

TEST_P(Triangulate, CoversThePolygonExactlyOnce) {
  const PolygonCase& c = GetParam();
  const std::vector<int> triangles = TriangulatePolygon(c.points);
  // Triangles that overlap or spill outside would add up to more than the polygon's area.
  EXPECT_NEAR(CoveredArea(c.points, triangles), c.area, 1e-3f);
}

// Areas by hand: the L is 10 * 4 + 4 * 6 = 64. The chevron is the triangle of 40 under its outer
// corners less the notch of 15, which leaves 25.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Triangulate,
    testing::Values(PolygonCase{"Square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
                    PolygonCase{"SquareOtherWinding", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 100},
                    // An L: the reflex corner must not be clipped as an ear.
                    PolygonCase{"Concave", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, 64},
                    PolygonCase{"PointOnAnEdge", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
                    PolygonCase{"Chevron", {{0, 0}, {5, 3}, {10, 0}, {5, 8}}, 25}),
    [](const testing::TestParamInfo<PolygonCase>& param_info) { return param_info.param.name; });

// Two points make no triangle, and three on one line enclose no area.
TEST(Triangulate, DegenerateInputGivesNothing) {
  EXPECT_TRUE(TriangulatePolygon(std::vector<PointF>{{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(TriangulatePolygon(std::vector<PointF>{{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(ShapeMesh, PolygonColoursFollowTheVerticalGradient) {
  ShapeMesh mesh;
  AppendLayer(mesh, PolygonLayer{.points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                 .top = {255, 0, 0, 255},
                                 .bottom = {0, 0, 255, 255},
                                 .colors = {}});
  // Stops here on a wrong count, before the vertices are indexed. Vertex 0 lies at the top edge
  // and vertex 2 at the bottom, so they carry the pure end colours.
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.vertices[0].color, (Color{255, 0, 0, 255}));
  EXPECT_EQ(mesh.vertices[2].color, (Color{0, 0, 255, 255}));
  EXPECT_EQ(mesh.indices.size(), 6u);
}

TEST(ShapeMesh, CirclesRingsAndRoundedRectsCoverTheirArea) {
  const auto area_of = [](const ShapeLayer& layer) {
    // A fresh mesh for each layer, since AppendLayer adds to what is there.
    ShapeMesh mesh;
    AppendLayer(mesh, layer);
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      area += TriangleArea(mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                           mesh.vertices[mesh.indices[i + 2]].position);
    }
    return area;
  };
  const float pi = 3.14159265f;
  // Triangles only approximate a curve, hence the tolerance of one percent. The ring below is 400
  // - 100 = 300 times pi.
  EXPECT_NEAR(area_of(CircleLayer{.centre = {50, 50}, .radius = 20}), pi * 400, pi * 400 * 0.01f);
  EXPECT_NEAR(area_of(CircleLayer{.centre = {50, 50}, .radius = 20, .inner_radius = 10}), pi * 300, pi * 300 * 0.01f);
  // A 40 x 20 box with corners of 5: the box less four corner squares plus four quarter discs.
  const float rounded = 40 * 20 - 4 * 25 + pi * 25;
  EXPECT_NEAR(area_of(RoundedRectLayer{.rect = {0, 0, 40, 20}, .corner_radius = 5}), rounded, rounded * 0.01f);
  // Without rounding there is no curve to approximate, so the tolerance is tight.
  EXPECT_NEAR(area_of(RoundedRectLayer{.rect = {0, 0, 40, 20}, .corner_radius = 0}), 800, 1e-3f);
}

}  // namespace
}  // namespace engine
