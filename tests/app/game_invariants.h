#pragma once

#include <string>

namespace engine {
class Engine;
}
class GameManager;

// What holds of the running game scene at any frame, checked with gtest assertions that name where
// the run was (`at`, e.g. "frame 1200"). A caller checks HasFatalFailure() after each.
namespace game_invariants {

// Every open slot is either listed free or occupied, never both, and saves its occupant's level (-1
// when empty); the free list names open slots only; no slot outside the open ones saves a plane.
void ExpectBoard(const GameManager& board, const std::string& at);

// Coins and Coca are finite and never negative, with units from 0; diamonds and experience are never
// negative; the player level lies within the level table, the highest plane within the plane
// levels; the best round is at least the current one, which is at least 1.
void ExpectSavedCounters(const std::string& at);

// Every pooled object is accounted for: each inactive object a pool filler made is idle in a pool,
// and the pools hold nothing else.
void ExpectPoolsAccounted(const engine::Engine& engine, const std::string& at);

// Once the board has settled, the planes and boxes out of their pools are exactly the occupants of
// its slots: none is lost on the way to or from a slot.
void ExpectNoStrayOccupants(const engine::Engine& engine, const GameManager& board, const std::string& at);

}  // namespace game_invariants
