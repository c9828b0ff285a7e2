#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The game's source of chance. Integer ranges exclude the top, float ranges include both ends.
class Random {
 public:
  virtual ~Random() = default;
  // An integer in [min, maxExclusive), each equally likely; min when maxExclusive <= min.
  virtual int Range(int min, int maxExclusive) = 0;
  // A float between min and max, both included; the ends may come in either order.
  virtual float Range(float min, float max) = 0;
  // A float in [0, 1], both included.
  virtual float Value() = 0;
};

// xoshiro128** seeded through splitmix64: the same seed gives the same draws on every platform
// and library version, which the standard distributions do not promise.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);

  // Restarts the sequence as if newly made with this seed.
  void Seed(std::uint64_t seed);
  // The next 32 raw bits.
  std::uint32_t NextBits();

  int Range(int min, int maxExclusive) override;
  float Range(float min, float max) override;
  float Value() override;

 private:
  std::uint32_t state_[4];
};

// Plays back given draws in [0, 1], one per call, for tests that need a particular outcome: a draw
// u gives Value() = u, Range(min, max) = min + u * (max - min), and Range(min, maxExclusive) the
// u-th fraction of the range (u = 0.5 on [0, 8) gives 4; u = 1 gives the last value, 7).
class ScriptedRandom final : public Random {
 public:
  // Throws std::invalid_argument for a draw outside [0, 1].
  explicit ScriptedRandom(std::vector<float> draws = {});

  // Queues one more draw in [0, 1].
  void Push(float draw);
  // Draws not used yet.
  std::size_t Remaining() const { return draws_.size() - next_; }

  // Each throws std::logic_error once the draws run out, so a test learns it drew more than planned.
  int Range(int min, int maxExclusive) override;
  float Range(float min, float max) override;
  float Value() override;

 private:
  float Next();

  std::vector<float> draws_;
  std::size_t next_ = 0;
};

}  // namespace engine
