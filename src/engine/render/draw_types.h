#pragma once
// Plain values shared by every drawing call. Coordinates are logical pixels of the canvas:
// origin at the top-left corner, x to the right, y downwards.

#include <cstdint>

namespace engine {

// An 8-bit RGBA colour; same layout as SDL_Color so vertex arrays pass through unchanged.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

// `color` with each channel scaled by `factor` (below 1 darkens, above 1 lightens), alpha kept.
Color Shade(Color color, float factor);

// Returns the colour with its alpha multiplied by `alpha` (0..1, clamped).
Color WithAlpha(Color color, float alpha);

// A point or a size in logical pixels.
struct PointF {
  float x = 0;
  float y = 0;

  friend bool operator==(const PointF&, const PointF&) = default;
};

// An axis-aligned rectangle in logical pixels; (x, y) is its top-left corner.
struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  // The rectangle of size `size` whose centre is `centre`.
  static RectF Centred(PointF centre, PointF size) {
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
  }
  PointF Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Contains(PointF p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }

  friend bool operator==(const RectF&, const RectF&) = default;
};

// One corner of a triangle: position in logical pixels, colour, and texture coordinate (0..1).
struct Vertex {
  PointF position{};
  Color color = kWhite;
  PointF uv{};
};

// Mirroring of a drawn texture; the values combine as bits.
enum class Flip : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// How a texture is clipped to show a fill amount (progress bars, timers): the visible part
// grows from the named edge.
enum class Fill : std::uint8_t { None, FromLeft, FromRight, FromBottom, FromTop };

}  // namespace engine
