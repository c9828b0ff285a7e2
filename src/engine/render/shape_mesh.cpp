/*
 * Turns art layers into one indexed triangle list, with gradients carried as vertex colours.
 * Tessellate walks the layers in order, and AppendLayer picks the Append overload for the type the
 * variant holds. Each overload adds vertices at the end of the mesh and writes indices counted
 * from where they start, so several layers can share one mesh. Polygons are split by ear clipping,
 * discs and rounded boxes are fans around a centre vertex, and strokes are quads with a disc on
 * each point.
 */
#include "engine/render/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Expects t in 0..1, since a result outside 0..255 would not fit the channel. Rounds to nearest:
// halfway from 0 to 255 is 127.5, which gives 128.
Color Lerp(Color a, Color b, float t) {
  const auto channel = [t](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

float Cross(PointF o, PointF a, PointF b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum over the edges, the last point joining the first. With y pointing down, a positive
// area means clockwise on screen: (0,0), (1,0), (1,1), (0,1) gives +1.
float SignedArea(std::span<const PointF> points) {
  float twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const PointF& a = points[i];
    const PointF& b = points[(i + 1) % points.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

// Multiplying by the orientation makes one test serve both windings. Points on an edge count as
// inside.
bool InTriangle(PointF p, PointF a, PointF b, PointF c, float orientation) {
  return Cross(a, b, p) * orientation >= 0 && Cross(b, c, p) * orientation >= 0 &&
         Cross(c, a, p) * orientation >= 0;
}

// Enough rim segments that each is about 3 texels long, within sensible bounds.
int SegmentsFor(float radius, int requested) {
  if (requested >= 3) return requested;
  // Radius 32 has a circumference of about 201 texels and gets 68 segments; radius 1.5 would get 4
  // and is raised to 12.
  const float circumference = 2 * std::numbers::pi_v<float> * radius;
  return std::clamp(static_cast<int>(std::ceil(circumference / 3)), 12, 160);
}

PointF OnCircle(PointF centre, float radius, float angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

int AddVertex(ShapeMesh& mesh, PointF position, Color color) {
  mesh.vertices.push_back({.position = position, .color = color, .uv = {}});
  return static_cast<int>(mesh.vertices.size()) - 1;
}

void AddTriangle(ShapeMesh& mesh, int a, int b, int c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }

// A convex outline as a fan around `centre`, coloured by height between `top` and `bottom`.
void AppendConvexFan(ShapeMesh& mesh, PointF centre, std::span<const PointF> outline, Color top, Color bottom) {
  float min_y = centre.y;
  float max_y = centre.y;
  for (const PointF& p : outline) {
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  // An outline without height would divide by zero, so it takes the top colour throughout.
  const auto color_at = [&](float y) { return max_y > min_y ? Lerp(top, bottom, (y - min_y) / (max_y - min_y)) : top; };
  const int hub = AddVertex(mesh, centre, color_at(centre.y));
  const int first = static_cast<int>(mesh.vertices.size());
  for (const PointF& p : outline) AddVertex(mesh, p, color_at(p.y));
  const int count = static_cast<int>(outline.size());
  // The modulo joins the last outline point back to the first and closes the fan.
  for (int i = 0; i < count; ++i) AddTriangle(mesh, hub, first + i, first + (i + 1) % count);
}

void Append(ShapeMesh& mesh, const PolygonLayer& polygon) {
  const std::vector<int> triangles = TriangulatePolygon(polygon.points);
  if (triangles.empty()) return;
  float min_y = polygon.points.front().y;
  float max_y = min_y;
  for (const PointF& p : polygon.points) {
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  // A colour list of a different length than the points is ignored in favour of the vertical
  // gradient, so the lookup by point index stays in range.
  const bool own_colors = polygon.colors.size() == polygon.points.size();
  const int base = static_cast<int>(mesh.vertices.size());
  for (std::size_t i = 0; i < polygon.points.size(); ++i) {
    const float y = polygon.points[i].y;
    const Color color = own_colors        ? polygon.colors[i]
                        : max_y > min_y ? Lerp(polygon.top, polygon.bottom, (y - min_y) / (max_y - min_y))
                                        : polygon.top;
    AddVertex(mesh, polygon.points[i], color);
  }
  // The triangulation counts from the polygon's first point; adding base moves its indices past
  // the vertices already in the mesh.
  for (int index : triangles) mesh.indices.push_back(base + index);
}

void Append(ShapeMesh& mesh, const CircleLayer& circle) {
  if (circle.radius <= 0) return;
  const int segments = SegmentsFor(circle.radius, circle.segments);
  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
  if (circle.inner_radius <= 0) {
    const int hub = AddVertex(mesh, circle.centre, circle.inner);
    for (int i = 0; i < segments; ++i) {
      AddVertex(mesh, OnCircle(circle.centre, circle.radius, step * static_cast<float>(i)), circle.outer);
    }
    for (int i = 0; i < segments; ++i) AddTriangle(mesh, hub, hub + 1 + i, hub + 1 + (i + 1) % segments);
    return;
  }
  const int base = static_cast<int>(mesh.vertices.size());
  // Inner and outer points go in as pairs, so pair i sits at base + 2 * i with its outer point
  // right after. The loop below relies on that layout to build two triangles per segment.
  for (int i = 0; i < segments; ++i) {
    const float angle = step * static_cast<float>(i);
    AddVertex(mesh, OnCircle(circle.centre, circle.inner_radius, angle), circle.inner);
    AddVertex(mesh, OnCircle(circle.centre, circle.radius, angle), circle.outer);
  }
  for (int i = 0; i < segments; ++i) {
    const int inner = base + 2 * i;
    const int next = base + 2 * ((i + 1) % segments);
    AddTriangle(mesh, inner, inner + 1, next + 1);
    AddTriangle(mesh, inner, next + 1, next);
  }
}

void Append(ShapeMesh& mesh, const RoundedRectLayer& box) {
  const RectF& r = box.rect;
  if (r.w <= 0 || r.h <= 0) return;
  // A radius beyond half the shorter side would make the corner arcs overlap.
  const float radius = std::clamp(box.corner_radius, 0.0f, std::min(r.w, r.h) * 0.5f);
  // One corner takes a quarter of the full circle's segments: radius 8 gives 17 / 4 = 4 steps,
  // thus 5 points. Radius 0 gives a single point per corner.
  const int steps = radius > 0 ? std::max(2, SegmentsFor(radius, 0) / 4) : 0;
  // Corner centres clockwise from the top-right, each with its quarter turn (y points down).
  const PointF corners[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
  const float quarter = std::numbers::pi_v<float> * 0.5f;
  std::vector<PointF> outline;
  outline.reserve(4 * static_cast<std::size_t>(steps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    // Corner 0 starts at minus a quarter turn, which is straight up with y down, and ends pointing
    // right, where corner 1 begins.
    const float start = quarter * static_cast<float>(corner - 1);
    for (int s = 0; s <= steps; ++s) {
      const float angle = start + quarter * (steps > 0 ? static_cast<float>(s) / static_cast<float>(steps) : 0);
      outline.push_back(OnCircle(corners[corner], radius, angle));
      if (steps == 0) break;
    }
  }
  AppendConvexFan(mesh, r.Centre(), outline, box.top, box.bottom);
}

void Append(ShapeMesh& mesh, const StrokeLayer& stroke) {
  const std::size_t count = stroke.points.size();
  if (count == 0 || stroke.width <= 0) return;
  const float half = stroke.width * 0.5f;
  // Closing needs at least three points, as the way back between two would retrace the same
  // segment. A single point has no segments and becomes just a dot.
  const std::size_t segments = stroke.closed && count > 2 ? count : count - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const PointF a = stroke.points[i];
    const PointF b = stroke.points[(i + 1) % count];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // Repeated points have no direction, and dividing by their distance would fail; the disc below
    // still covers them.
    if (length <= 0) continue;
    // The segment's direction turned by 90 degrees and scaled to half the width: from (0,0) to
    // (10,0) at width 4 it is (0,2), so the quad spans y from -2 to 2.
    const PointF normal{-(b.y - a.y) / length * half, (b.x - a.x) / length * half};
    const int base = AddVertex(mesh, {a.x + normal.x, a.y + normal.y}, stroke.color);
    AddVertex(mesh, {b.x + normal.x, b.y + normal.y}, stroke.color);
    AddVertex(mesh, {b.x - normal.x, b.y - normal.y}, stroke.color);
    AddVertex(mesh, {a.x - normal.x, a.y - normal.y}, stroke.color);
    AddTriangle(mesh, base, base + 1, base + 2);
    AddTriangle(mesh, base, base + 2, base + 3);
  }
  // Round joints and ends fill the wedges between segments.
  for (const PointF& p : stroke.points) {
    Append(mesh, CircleLayer{.centre = p, .radius = half, .inner = stroke.color, .outer = stroke.color});
  }
}

}  // namespace

std::vector<int> TriangulatePolygon(std::span<const PointF> points) {
  std::vector<int> triangles;
  const float area = SignedArea(points);
  if (points.size() < 3 || area == 0) return triangles;
  const float orientation = area > 0 ? 1.0f : -1.0f;
  std::vector<int> remaining(points.size());
  for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = static_cast<int>(i);

  // Each pass removes one index or returns, so the loop ends. An ear is a convex corner whose
  // triangle holds none of the other remaining points.
  while (remaining.size() > 3) {
    const std::size_t n = remaining.size();
    bool clipped = false;
    // The scan must stop after an erase, since n and i no longer match the shortened list; the
    // next pass starts afresh.
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const int prev = remaining[(i + n - 1) % n];
      const int cur = remaining[i];
      const int next = remaining[(i + 1) % n];
      const float turn = Cross(points[prev], points[cur], points[next]) * orientation;
      if (turn == 0) {
        // A point on a straight edge adds no triangle; drop it.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
        continue;
      }
      // A negative turn is a reflex corner, whose triangle would lie outside the polygon.
      if (turn < 0) continue;
      const bool blocked = std::any_of(remaining.begin(), remaining.end(), [&](int other) {
        return other != prev && other != cur && other != next &&
               InTriangle(points[other], points[prev], points[cur], points[next], orientation);
      });
      if (blocked) continue;
      triangles.insert(triangles.end(), {prev, cur, next});
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return triangles;  // a self-crossing outline: keep what was clipped
  }
  // The last three points can lie on one line, which leaves no triangle to add.
  if (Cross(points[remaining[0]], points[remaining[1]], points[remaining[2]]) != 0) {
    triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
  }
  return triangles;
}

void AppendLayer(ShapeMesh& mesh, const ShapeLayer& layer) {
  std::visit([&mesh](const auto& shape) { Append(mesh, shape); }, layer);
}

ShapeMesh Tessellate(const ArtShape& shape) {
  ShapeMesh mesh;
  for (const ShapeLayer& layer : shape.layers) AppendLayer(mesh, layer);
  return mesh;
}

}  // namespace engine
