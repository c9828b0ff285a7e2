#pragma once
// Pixel buffers of the software canvas: 32-bit ARGB words (alpha in the top byte, blue in the
// bottom one), the layout of SDL's ARGB8888 surfaces, so frames and textures move between the
// two without conversion.

#include <cstdint>

namespace engine::software {

// A rectangle of whole pixels; (x, y) is its top-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool IsEmpty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

// Writable pixels: `stride` words from one row to the next.
struct PixelSpan {
  std::uint32_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  std::uint32_t* Row(int y) const { return data + static_cast<long>(y) * stride; }
  PixelRect Bounds() const { return {0, 0, width, height}; }
};

// Read-only pixels.
struct ConstPixelSpan {
  const std::uint32_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  ConstPixelSpan() = default;
  ConstPixelSpan(const std::uint32_t* pixels, int w, int h, int row_stride)
      : data(pixels), width(w), height(h), stride(row_stride) {}
  // Implicit: writable pixels can always be read.
  ConstPixelSpan(const PixelSpan& span)
      : data(span.data), width(span.width), height(span.height), stride(span.stride) {}

  const std::uint32_t* Row(int y) const { return data + static_cast<long>(y) * stride; }
  PixelRect Bounds() const { return {0, 0, width, height}; }
};

}  // namespace engine::software
