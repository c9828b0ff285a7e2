#pragma once
// Turning shape layers into triangles for Canvas::DrawGeometry or the art rasteriser.

#include "engine/render/draw_types.h"
#include "engine/render/shape.h"

#include <span>
#include <vector>

namespace engine {

struct ShapeMesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // three per triangle

  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// Appends the triangles of one layer to `mesh` (reuse one mesh to avoid allocations).
void AppendLayer(ShapeMesh& mesh, const ShapeLayer& layer);

// The triangles of every layer of `shape`, in drawing order.
ShapeMesh Tessellate(const ArtShape& shape);

// Splits a simple polygon into triangles by ear clipping; returns index triples into `points`.
// Degenerate input (fewer than three points, zero area) gives no triangles.
std::vector<int> TriangulatePolygon(std::span<const PointF> points);

}  // namespace engine
