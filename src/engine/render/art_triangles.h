#pragma once
// Filling a shape's triangles into a pixel buffer by the rules of SDL's software renderer, to
// the bit: the art was first drawn through that renderer (SDL 2.26's triangle filler, its quad
// detection that turns a flat rectangle of two triangles into a rectangle fill, and its
// blenders on x86), and every texture, screenshot and digest since then holds its pixels. The
// renderer made a surface and a blit per triangle, most of the art's making time; this draws
// the same pixels straight into the buffer.

#include "engine/render/draw_types.h"

#include <cstdint>
#include <span>

namespace engine {

// A premultiplied ARGB8888 buffer of width x height pixels, rows packed.
struct PixelTarget {
  std::span<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
};

// Draws the triangles `indices` names (three per triangle) over `target`, blended in order.
// Positions are in pixels of the target; every index must name one of `vertices`.
void FillTriangles(PixelTarget target, std::span<const Vertex> vertices, std::span<const int> indices);

}  // namespace engine
