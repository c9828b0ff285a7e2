/*
 * Blends rows of 32-bit pixels that hold alpha in the top byte and red, green and blue below it.
 * Each blending row function first hands the row to a block routine, which takes four pixels at a
 * time where SSE2 is available and returns how many it finished, and then does the remainder one
 * by one. The scalar and block forms must round alike, or a pixel's colour would depend on its
 * place in the row, so a change to the arithmetic of one needs the same change in the other.
 */
#include "engine/render/software/blend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::software {
namespace {

constexpr std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xffu; }

// The factors a tint multiplies a texel by, per channel (255 leaves a channel as it is, exactly
// as a channel the tint does not touch).
struct TintFactors {
  std::uint32_t b;
  std::uint32_t g;
  std::uint32_t r;
  std::uint32_t a;
};

TintFactors FactorsOf(Color tint) {
  // The AND of the three channels is 0xff only when each of them is 255.
  const bool colour = (tint.r & tint.g & tint.b) != 0xff;
  const bool alpha = tint.a != 0xff;
  return {colour ? tint.b : 255u, colour ? tint.g : 255u, colour ? tint.r : 255u, alpha ? tint.a : 255u};
}

std::uint32_t BlendPlainPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  // Both ends need their own case because the shift by 8 divides by 256: an opaque 255 would come
  // out as 255 * 255 >> 8 = 254.
  if (a == 0) return d;
  if (a == 255) return s;
  const std::uint32_t rest = 255 - a;
  // Source alpha 128 over an opaque pixel gives 127 + 126 = 253, so the result's alpha drops
  // slightly below 255.
  std::uint32_t out = ((a * 255 >> 8) + (Channel(d, 24) * rest >> 8)) << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    out |= ((Channel(s, shift) * a >> 8) + (Channel(d, shift) * rest >> 8)) << shift;
  }
  return out;
}

std::uint32_t BlendTintedPixel(std::uint32_t s, std::uint32_t d, const TintFactors& tint) {
  const std::uint32_t a = Channel(s, 24) * tint.a / 255;
  const std::uint32_t factors[3] = {tint.b, tint.g, tint.r};
  const std::uint32_t rest = 255 - a;
  std::uint32_t out = (a + rest * Channel(d, 24) / 255) << 24;
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = 8 * channel;
    // The order of the truncating divisions matters. Texel 200 with factor 128 gives 100, then
    // alpha 128 gives 50; over a target of 100 the sum is 50 + 49 = 99. The first term is at most
    // a and the second at most rest, so the sum cannot spill into the next channel.
    const std::uint32_t c = Channel(s, shift) * factors[channel] / 255 * a / 255;
    out |= (c + rest * Channel(d, shift) / 255) << shift;
  }
  return out;
}

std::uint32_t BlendFillPixel(std::uint32_t d, const std::uint32_t (&premultiplied)[4], std::uint32_t rest) {
  std::uint32_t out = 0;
  for (int channel = 0; channel < 4; ++channel) {
    const int shift = 8 * channel;
    out |= (rest * Channel(d, shift) / 255 + premultiplied[channel]) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// Four pixels at a time, two per register half in 16-bit lanes (blue, green, red, alpha).

const __m128i kZero = _mm_setzero_si128();
// XOR with this turns a lane value a in 0..255 into 255 - a.
const __m128i kLow8 = _mm_set1_epi16(0xff);
// Puts 255 in the alpha lane, so that alpha is multiplied by 255 where the colours are multiplied
// by alpha.
const __m128i kAlphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
const __m128i kColourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);

// x / 255 for 0 <= x <= 255 * 255, exact.
inline __m128i Divide255(__m128i x) {
  // Adds 1 and x / 256 before the shift: 254 gives 0, 255 gives 1, and 65025 gives 65280 >> 8 =
  // 255. The largest sum still fits an unsigned 16-bit lane.
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha lane copied to its four lanes.
inline __m128i BroadcastAlpha(__m128i lanes) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// The same sums as BlendPlainPixel without its cases for alpha 0 and 255, which the caller must
// handle. Products reach at most 65025, so the low 16 bits hold them whole.
inline __m128i BlendPlainHalf(__m128i s, __m128i d) {
  const __m128i a = BroadcastAlpha(s);
  const __m128i source_factor = _mm_or_si128(_mm_and_si128(a, kColourLanes), kAlphaLane);
  const __m128i rest = _mm_xor_si128(a, kLow8);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, source_factor), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(d, rest), 8));
}

inline __m128i Select(__m128i mask, __m128i when_set, __m128i otherwise) {
  return _mm_or_si128(_mm_and_si128(mask, when_set), _mm_andnot_si128(mask, otherwise));
}

int BlendPlainBlock(const std::uint32_t* source, std::uint32_t* target, int count) {
  int done = 0;
  for (; done + 4 <= count; done += 4) {
    // Unaligned loads and stores are used because a row may start at any pixel.
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + done));
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i transparent = _mm_cmpeq_epi32(alpha, kZero);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(0xff));
    const int transparent_bits = _mm_movemask_epi8(transparent);
    // Four transparent texels leave the target alone, without even reading it.
    if (transparent_bits == 0xffff) continue;
    __m128i* out = reinterpret_cast<__m128i*>(target + done);
    if (_mm_movemask_epi8(opaque) == 0xffff) {
      _mm_storeu_si128(out, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(out);
    const __m128i low = BlendPlainHalf(_mm_unpacklo_epi8(s, kZero), _mm_unpacklo_epi8(d, kZero));
    const __m128i high = BlendPlainHalf(_mm_unpackhi_epi8(s, kZero), _mm_unpackhi_epi8(d, kZero));
    const __m128i blended = _mm_packus_epi16(low, high);
    // In a mixed group the transparent and opaque pixels are taken over unchanged, as the blended
    // value would be slightly too dark for them.
    _mm_storeu_si128(out, Select(transparent, d, Select(opaque, s, blended)));
  }
  return done;
}

inline __m128i BlendTintedHalf(__m128i s, __m128i d, __m128i factors) {
  const __m128i tinted = Divide255(_mm_mullo_epi16(s, factors));
  const __m128i a = BroadcastAlpha(tinted);
  // Multiplying alpha by 255 and dividing by 255 leaves it as it was, while the colours get scaled
  // by the tinted alpha.
  const __m128i premultiply = _mm_or_si128(_mm_and_si128(a, kColourLanes), kAlphaLane);
  const __m128i premultiplied = Divide255(_mm_mullo_epi16(tinted, premultiply));
  return _mm_add_epi16(premultiplied, Divide255(_mm_mullo_epi16(d, _mm_xor_si128(a, kLow8))));
}

int BlendTintedBlock(const std::uint32_t* source, std::uint32_t* target, int count, const TintFactors& tint) {
  const short b = static_cast<short>(tint.b);
  const short g = static_cast<short>(tint.g);
  const short r = static_cast<short>(tint.r);
  const short a = static_cast<short>(tint.a);
  // The arguments run from the highest lane down, so blue lands in the lowest lane, where
  // unpacking puts a pixel's lowest byte.
  const __m128i factors = _mm_set_epi16(a, r, g, b, a, r, g, b);
  int done = 0;
  for (; done + 4 <= count; done += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + done));
    // Only a shortcut: a transparent texel in a mixed group adds 0 and keeps d * 255 / 255 = d, so
    // no Select is needed here.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), kZero)) == 0xffff) continue;
    __m128i* out = reinterpret_cast<__m128i*>(target + done);
    const __m128i d = _mm_loadu_si128(out);
    const __m128i low = BlendTintedHalf(_mm_unpacklo_epi8(s, kZero), _mm_unpacklo_epi8(d, kZero), factors);
    const __m128i high = BlendTintedHalf(_mm_unpackhi_epi8(s, kZero), _mm_unpackhi_epi8(d, kZero), factors);
    _mm_storeu_si128(out, _mm_packus_epi16(low, high));
  }
  return done;
}

int BlendFillBlock(std::uint32_t* target, int count, const std::uint32_t (&premultiplied)[4], std::uint32_t rest) {
  const short b = static_cast<short>(premultiplied[0]);
  const short g = static_cast<short>(premultiplied[1]);
  const short r = static_cast<short>(premultiplied[2]);
  const short a = static_cast<short>(premultiplied[3]);
  const __m128i colour = _mm_set_epi16(a, r, g, b, a, r, g, b);
  const __m128i factor = _mm_set1_epi16(static_cast<short>(rest));
  int done = 0;
  for (; done + 4 <= count; done += 4) {
    __m128i* out = reinterpret_cast<__m128i*>(target + done);
    const __m128i d = _mm_loadu_si128(out);
    const __m128i low = _mm_add_epi16(Divide255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, kZero), factor)), colour);
    const __m128i high = _mm_add_epi16(Divide255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, kZero), factor)), colour);
    _mm_storeu_si128(out, _mm_packus_epi16(low, high));
  }
  return done;
}
#else
// Without SSE2 these report no pixels done, and the scalar loops in the row functions cover the
// whole row.
int BlendPlainBlock(const std::uint32_t*, std::uint32_t*, int) { return 0; }
int BlendTintedBlock(const std::uint32_t*, std::uint32_t*, int, const TintFactors&) { return 0; }
int BlendFillBlock(std::uint32_t*, int, const std::uint32_t (&)[4], std::uint32_t) { return 0; }
#endif

}  // namespace

void BlendRow(const std::uint32_t* source, std::uint32_t* target, int count, Color tint) {
  if (tint == kWhite) {
    // The block routine's return value is the index where the scalar loop takes over: for 10
    // pixels SSE2 does 8 and the loop does 2.
    for (int i = BlendPlainBlock(source, target, count); i < count; ++i) target[i] = BlendPlainPixel(source[i], target[i]);
    return;
  }
  const TintFactors factors = FactorsOf(tint);
  for (int i = BlendTintedBlock(source, target, count, factors); i < count; ++i) {
    target[i] = BlendTintedPixel(source[i], target[i], factors);
  }
}

void FillRow(std::uint32_t* target, int count, std::uint32_t pixel) { std::fill_n(target, count, pixel); }

void BlendFillRow(std::uint32_t* target, int count, Color color) {
  if (color.a == 0) return;
  const std::uint32_t a = color.a;
  // In the channel order of the pixel word, blue first, as BlendFillPixel shifts by 8 * index. Red
  // 200 at alpha 128 is stored as 100, and over a red of 50 it gives 24 + 100 = 124.
  const std::uint32_t premultiplied[4] = {color.b * a / 255, color.g * a / 255, color.r * a / 255, a};
  // With alpha 255 nothing of the target remains, so the row is written without reading it.
  if (a == 255) {
    FillRow(target, count, PackPixel(color));
    return;
  }
  const std::uint32_t rest = 255 - a;
  for (int i = BlendFillBlock(target, count, premultiplied, rest); i < count; ++i) {
    target[i] = BlendFillPixel(target[i], premultiplied, rest);
  }
}

}  // namespace engine::software
