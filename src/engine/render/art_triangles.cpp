#include "engine/render/art_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Triangle corners are whole pixels times two, so that the samples fall on pixel centres.
constexpr int kFixedBits = 1;

struct FixedPoint {
  int x = 0;
  int y = 0;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

std::uint32_t Packed(Color c) {
  return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | std::uint32_t{c.b};
}

// The x86 blender's "over": each channel is (source * alpha >> 8) + (destination * (255 - alpha)
// >> 8), alpha itself taking the source's at 255; nothing at alpha 0, a plain copy at 255.
void BlendOver(std::uint32_t& destination, std::uint32_t source) {
  const std::uint32_t alpha = source >> 24;
  if (alpha == 0) return;
  if (alpha == 255) {
    destination = source;
    return;
  }
  const std::uint32_t rest = 255 - alpha;
  std::uint32_t out = ((source >> 24) * 255 >> 8) + ((destination >> 24) * rest >> 8);
  out <<= 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t s = (source >> shift) & 0xff;
    const std::uint32_t d = (destination >> shift) & 0xff;
    out |= ((s * alpha >> 8) + (d * rest >> 8)) << shift;
  }
  destination = out;
}

// Intersection with the target, as SDL_IntersectRect does it; empty when w or h is not positive.
PixelRect Clipped(PixelRect r, const PixelTarget& target) {
  if (r.w <= 0 || r.h <= 0) return {};
  const int left = std::max(r.x, 0);
  const int top = std::max(r.y, 0);
  const int right = std::min(r.x + r.w, target.width);
  const int bottom = std::min(r.y + r.h, target.height);
  return {left, top, right - left, bottom - top};
}

// SDL_BlendFillRect's blend: the colour premultiplied with a divide by 255, the pixel kept at
// (255 - alpha) / 255 of itself.
void BlendFillRect(PixelTarget& target, PixelRect rect, Color color) {
  rect = Clipped(rect, target);
  if (rect.w <= 0 || rect.h <= 0) return;
  const unsigned a = color.a;
  const unsigned keep = 255 - a;
  const unsigned r = color.r * a / 255;
  const unsigned g = color.g * a / 255;
  const unsigned b = color.b * a / 255;
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    std::uint32_t* row = target.pixels.data() + static_cast<std::size_t>(y) * target.width;
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      const std::uint32_t p = row[x];
      const unsigned pa = keep * (p >> 24) / 255 + a;
      const unsigned pr = keep * ((p >> 16) & 0xff) / 255 + r;
      const unsigned pg = keep * ((p >> 8) & 0xff) / 255 + g;
      const unsigned pb = keep * (p & 0xff) / 255 + b;
      row[x] = pa << 24 | pr << 16 | pg << 8 | pb;
    }
  }
}

int Cross(FixedPoint a, FixedPoint b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool IsTopLeft(FixedPoint a, FixedPoint b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

FixedPoint ToFixed(PointF p) {
  return {static_cast<int>(p.x) * (1 << kFixedBits), static_cast<int>(p.y) * (1 << kFixedBits)};
}

// floor(a / b) and a - b * floor(a / b) for b > 0: a divide in doubles, which is quick where a
// 64-bit integer divide is not, then put right by the remainder (the double may be one off).
struct FloorDivision {
  long long quotient = 0;
  long long remainder = 0;
};
FloorDivision DivideFloor(long long a, long long b, double reciprocal) {
  FloorDivision d{static_cast<long long>(std::floor(static_cast<double>(a) * reciprocal)), 0};
  d.remainder = a - d.quotient * b;
  while (d.remainder < 0) {
    --d.quotient;
    d.remainder += b;
  }
  while (d.remainder >= b) {
    ++d.quotient;
    d.remainder -= b;
  }
  return d;
}

// One edge function along a row: w(x) = at_start + x * step, inside where w + bias >= 0.
struct EdgeRow {
  long long at_start = 0;
  long long step = 0;
  int bias = 0;
  double reciprocal = 0;  // 1 / |step|
};

// Narrows [begin, end) to the x where the edge holds (an interval: w is linear in x).
void Narrow(const EdgeRow& edge, long long& begin, long long& end) {
  const long long need = -(edge.at_start + edge.bias);  // x * step >= need
  if (edge.step > 0) {
    const FloorDivision d = DivideFloor(need, edge.step, edge.reciprocal);
    begin = std::max(begin, d.quotient + (d.remainder != 0 ? 1 : 0));
  } else if (edge.step < 0) {
    // x * step >= need for x <= floor(-need / -step)
    end = std::min(end, DivideFloor(-need, -edge.step, edge.reciprocal).quotient + 1);
  } else if (need > 0) {
    end = begin;
  }
}

// The colour at a pixel, floor((w0 * c0 + w1 * c1 + w2 * c2) / area) per channel, stepped along
// a span in doubles: the sum is a whole number below 2^53, so it and the sum plus a half stay
// exact, and the quotient is never nearer than half of 1 / area to a whole number once the half
// is added, while the product with the reciprocal errs by far less (area < 2^28, channels < 256):
// the truncated product is the integer quotient, without a divide per pixel.
class ColourRamp {
 public:
  ColourRamp(const int (&w)[3], const int (&step)[3], const Color (&c)[3], double area_reciprocal)
      : reciprocal_(area_reciprocal) {
    const auto channel = [&](int i, auto member) {
      const auto weighed = [&](const int (&by)[3]) {
        return std::int64_t{by[0]} * (c[0].*member) + std::int64_t{by[1]} * (c[1].*member) +
               std::int64_t{by[2]} * (c[2].*member);
      };
      sum_[i] = static_cast<double>(weighed(w)) + 0.5;
      step_[i] = static_cast<double>(weighed(step));
    };
    channel(0, &Color::a);
    channel(1, &Color::r);
    channel(2, &Color::g);
    channel(3, &Color::b);
  }
  std::uint32_t Packed() const {
    std::uint32_t packed = 0;
    for (int i = 0; i < 4; ++i) packed = packed << 8 | static_cast<std::uint32_t>(sum_[i] * reciprocal_);
    return packed;
  }
  void Advance() {
    for (int i = 0; i < 4; ++i) sum_[i] += step_[i];
  }

 private:
  double reciprocal_;
  double sum_[4] = {};
  double step_[4] = {};
};

// A span of one colour: copied where opaque, left alone where invisible, blended otherwise with
// the source's share worked out once.
void FillFlat(std::uint32_t* pixel, std::uint32_t* last, std::uint32_t color) {
  const std::uint32_t alpha = color >> 24;
  if (alpha == 0) return;
  if (alpha == 255) {
    std::fill(pixel, last, color);
    return;
  }
  const std::uint32_t rest = 255 - alpha;
  std::uint32_t source_share[4];
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t s = (color >> (8 * i)) & 0xff;
    source_share[i] = i == 3 ? (s * 255 >> 8) : (s * alpha >> 8);
  }
  for (; pixel != last; ++pixel) {
    const std::uint32_t d = *pixel;
    std::uint32_t out = 0;
    for (int i = 0; i < 4; ++i) out |= (source_share[i] + (((d >> (8 * i)) & 0xff) * rest >> 8)) << (8 * i);
    *pixel = out;
  }
}

// SDL_SW_FillTriangle with blending: barycentric edge functions over the bounding box (which, as
// there, leaves out the box's last column and row), sampled at pixel centres, the top-left rule
// as a bias, colours interpolated with a truncating divide. Where SDL tests every pixel of the
// box, each row here solves the edges for the span inside: the same pixels, a fraction of the
// work for the thin slices a disc is made of.
void FillTriangle(PixelTarget& target, const Vertex& v0, const Vertex& v1, const Vertex& v2) {
  const FixedPoint d0 = ToFixed(v0.position);
  const FixedPoint d1 = ToFixed(v1.position);
  const FixedPoint d2 = ToFixed(v2.position);
  int area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const int min_x = std::min({d0.x, d1.x, d2.x});
  const int min_y = std::min({d0.y, d1.y, d2.y});
  const PixelRect box = Clipped({min_x >> kFixedBits, min_y >> kFixedBits,
                                 (std::max({d0.x, d1.x, d2.x}) - min_x) >> kFixedBits,
                                 (std::max({d0.y, d1.y, d2.y}) - min_y) >> kFixedBits},
                                target);
  if (box.w <= 0 || box.h <= 0) return;

  const bool clockwise = area > 0;
  const int unit = (clockwise ? 1 : -1) * (1 << kFixedBits);
  area = std::abs(area);
  const int step_x[3] = {unit * (d1.y - d2.y), unit * (d2.y - d0.y), unit * (d0.y - d1.y)};
  const int step_y[3] = {unit * (d2.x - d1.x), unit * (d0.x - d2.x), unit * (d1.x - d0.x)};
  const int start_x = box.x * (1 << kFixedBits) + (1 << kFixedBits) / 2;
  const int start_y = box.y * (1 << kFixedBits) + (1 << kFixedBits) / 2;
  const int sign = clockwise ? 1 : -1;
  int row_w[3] = {sign * Cross(d1, d2, start_x, start_y), sign * Cross(d2, d0, start_x, start_y),
                  sign * Cross(d0, d1, start_x, start_y)};
  const int bias[3] = {IsTopLeft(d1, d2, clockwise) ? 0 : -1, IsTopLeft(d2, d0, clockwise) ? 0 : -1,
                       IsTopLeft(d0, d1, clockwise) ? 0 : -1};

  double edge_reciprocal[3];
  for (int e = 0; e < 3; ++e) edge_reciprocal[e] = step_x[e] != 0 ? 1.0 / std::abs(step_x[e]) : 0.0;
  const double area_reciprocal = 1.0 / area;

  const Color c0 = v0.color;
  const Color c1 = v1.color;
  const Color c2 = v2.color;
  const bool uniform = c0 == c1 && c1 == c2;
  const std::uint32_t flat = Packed(c0);
  for (int y = 0; y < box.h; ++y) {
    long long begin = 0;
    long long end = box.w;
    for (int e = 0; e < 3; ++e) Narrow({row_w[e], step_x[e], bias[e], edge_reciprocal[e]}, begin, end);
    if (begin < end) {
      std::uint32_t* pixel = target.pixels.data() + static_cast<std::size_t>(box.y + y) * target.width + box.x + begin;
      std::uint32_t* const last = pixel + (end - begin);
      if (uniform) {
        FillFlat(pixel, last, flat);
      } else {
        const auto at = static_cast<int>(begin);
        const int w[3] = {row_w[0] + at * step_x[0], row_w[1] + at * step_x[1], row_w[2] + at * step_x[2]};
        ColourRamp ramp(w, step_x, {c0, c1, c2}, area_reciprocal);
        for (; pixel != last; ++pixel) {
          BlendOver(*pixel, ramp.Packed());
          ramp.Advance();
        }
      }
    }
    for (int e = 0; e < 3; ++e) row_w[e] += step_y[e];
  }
}

struct QuadCorners {
  int top_left = -1;
  int bottom_right = -1;
};

// The software renderer's test for two triangles in a row that make an axis-aligned rectangle of
// one colour (it fills those as a rectangle): `previous` and `current` share two corners, and the
// corner pairs it picks as top-left and bottom-right span a rectangle with each third corner.
bool IsFlatQuad(std::span<const Vertex> vertices, const int (&previous)[3], const int (&current)[3],
                QuadCorners& quad) {
  int shared = 0;
  for (int p : previous) shared += (p == current[0] || p == current[1] || p == current[2]) ? 1 : 0;
  if (shared != 2) return false;
  const auto at = [&](int k) { return vertices[static_cast<std::size_t>(k)].position; };
  const PointF p0 = at(current[0]);
  const PointF p1 = at(current[1]);
  const PointF p2 = at(current[2]);
  int a = 0;
  if (p0.x <= p1.x && p0.y <= p1.y) {
    a = p0.x <= p2.x && p0.y <= p2.y ? current[0] : current[2];
  } else {
    a = p1.x <= p2.x && p1.y <= p2.y ? current[1] : current[2];
  }
  int b = 0;
  if (p0.x >= p1.x && p0.y >= p1.y) {
    b = p0.x >= p2.x && p0.y >= p2.y ? current[0] : current[2];
  } else {
    b = p1.x >= p2.x && p1.y >= p2.y ? current[1] : current[2];
  }
  const auto third = [a, b](const int (&triangle)[3]) {
    if (triangle[0] != a && triangle[0] != b) return triangle[0];
    if (triangle[1] != a && triangle[1] != b) return triangle[1];
    return triangle[2];
  };
  const int c = third(current);
  const int c2 = third(previous);
  const PointF pa = at(a);
  const PointF pb = at(b);
  const auto spans_rectangle = [&](PointF pc) { return (pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x); };
  if (!spans_rectangle(at(c)) || !spans_rectangle(at(c2))) return false;
  const auto color = [&](int k) { return vertices[static_cast<std::size_t>(k)].color; };
  if (!(color(a) == color(b) && color(a) == color(c) && color(a) == color(c2))) return false;
  quad = {a, b};
  return true;
}

}  // namespace

void FillTriangles(PixelTarget target, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.size() < 3 || indices.size() % 3 != 0) return;
  const auto vertex = [&](int k) -> const Vertex& { return vertices[static_cast<std::size_t>(k)]; };
  int previous[3] = {-1, -1, -1};
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const int current[3] = {indices[i], indices[i + 1], indices[i + 2]};
    if (previous[0] == -1) {
      std::copy(std::begin(current), std::end(current), previous);
      continue;
    }
    QuadCorners quad;
    if (IsFlatQuad(vertices, previous, current, quad)) {
      const PointF from = vertex(quad.top_left).position;
      const PointF to = vertex(quad.bottom_right).position;
      const float w = to.x - from.x;
      const float h = to.y - from.y;
      if (w != 0.0f && h != 0.0f) {
        BlendFillRect(target,
                      {static_cast<int>(from.x), static_cast<int>(from.y), std::max(static_cast<int>(w), 1),
                       std::max(static_cast<int>(h), 1)},
                      vertex(current[0]).color);
      }
      previous[0] = -1;
      continue;
    }
    FillTriangle(target, vertex(previous[0]), vertex(previous[1]), vertex(previous[2]));
    std::copy(std::begin(current), std::end(current), previous);
  }
  if (previous[0] != -1) FillTriangle(target, vertex(previous[0]), vertex(previous[1]), vertex(previous[2]));
}

}  // namespace engine
