/*
 * Two sources of chance: a generator that expands a 64-bit seed into four words of state, and a
 * queue that plays back given draws. The seeded one takes integer ranges from raw bits and floats
 * from a unit value; the scripted one takes its values through Next, which uses up one draw. Both
 * scale float ranges with Between, so they clamp alike.
 */
#include "engine/random.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// 24 bits spread over [0, 1]: every value is exact in a float and both ends can come up.
float UnitFromBits(std::uint32_t bits) { return static_cast<float>(bits >> 8) / 16777215.0f; }

float Between(float min, float max, float unit) {
  const float value = min + unit * (max - min);
  return std::clamp(value, std::min(min, max), std::max(min, max));  // rounding must not step outside
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) : state_{} { Seed(seed); }

void SeededRandom::Seed(std::uint64_t seed) {
  // The parameter is a local copy that SplitMix64 advances, so the second call gives a different
  // word.
  const std::uint64_t first = SplitMix64(seed);
  const std::uint64_t second = SplitMix64(seed);
  state_[0] = static_cast<std::uint32_t>(first);
  state_[1] = static_cast<std::uint32_t>(first >> 32);
  state_[2] = static_cast<std::uint32_t>(second);
  state_[3] = static_cast<std::uint32_t>(second >> 32);
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;  // the one state it never leaves
}

std::uint32_t SeededRandom::NextBits() {
  // The result comes from the state before it is stepped, and the xor lines below feed one
  // another, so their order is part of the sequence.
  const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint32_t shifted = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= shifted;
  state_[3] = RotateLeft(state_[3], 11);
  return result;
}

int SeededRandom::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Lemire's multiply-and-reject: unbiased for any span, rarely more than one draw.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // The high half of the product is the offset: with a span of 6, a draw of 0xC0000000 gives 4.5 *
  // 2^32, so offset 4.
  std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * span;
  if (static_cast<std::uint32_t>(product) < span) {
    // This is 2^32 mod span in 32-bit arithmetic, 4 for a span of 6. Redrawing low halves below it
    // leaves every offset equally many draws. It is always less than span, so the test above can
    // skip the division.
    const std::uint32_t threshold = (0u - span) % span;
    while (static_cast<std::uint32_t>(product) < threshold) product = static_cast<std::uint64_t>(NextBits()) * span;
  }
  return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float SeededRandom::Range(float min, float max) { return Between(min, max, Value()); }

float SeededRandom::Value() { return UnitFromBits(NextBits()); }

ScriptedRandom::ScriptedRandom(std::vector<float> draws) {
  for (const float draw : draws) Push(draw);
}

void ScriptedRandom::Push(float draw) {
  // The negated form also refuses NaN, which fails both comparisons.
  if (!(draw >= 0.0f && draw <= 1.0f)) throw std::invalid_argument("a scripted draw must lie in [0, 1]");
  draws_.push_back(draw);
}

float ScriptedRandom::Next() {
  if (next_ == draws_.size()) throw std::logic_error("the scripted random draws ran out");
  return draws_[next_++];
}

int ScriptedRandom::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - min;
  const auto offset = static_cast<std::int64_t>(static_cast<double>(Next()) * static_cast<double>(span));
  // A draw of 1 lands one past the end and is capped: on [2, 5) offset 3 becomes 2, giving 4.
  return static_cast<int>(min + std::min(offset, span - 1));
}

float ScriptedRandom::Range(float min, float max) { return Between(min, max, Next()); }

float ScriptedRandom::Value() { return Next(); }

}  // namespace engine
