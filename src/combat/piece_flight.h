#pragma once

#include <functional>

#include "combat/pool_enums.h"
#include "engine/vec2.h"

namespace engine {
class Engine;
}

// How the pieces of one kind of flight move, in seconds.
struct PieceFlightTiming {
  float growSeconds;  // from nothing to full size, eased in-back
  float holdSeconds;  // at full size before setting off
  float flySeconds;   // to the end, eased in-back
};

// Called as each piece lands, after it went back to its pool: where it landed (world units), and
// whether it is the last piece of the flight to land.
using PieceLanded = std::function<void(engine::Vec2 landedAt, bool isLast)>;

// The most pieces one flight sends.
inline constexpr int MaxFlightPieces = 10;

// Sends up to `count` pieces (at most MaxFlightPieces) from the pool: each appears within 2 units
// of start (world units), grows in 1/15 s after the one before, then flies to end. A piece the pool
// cannot give is left out; the last piece that does fly is the one marked last. Returns how many fly.
int LaunchPieces(engine::Engine& engine, PoolEnums::PoolId pool, int count, engine::Vec2 start, engine::Vec2 end,
                 const PieceFlightTiming& timing, PieceLanded landed);
