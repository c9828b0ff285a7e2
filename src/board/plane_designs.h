#pragma once

#include "engine/render/draw_types.h"

// What the plane of each level looks like, as a handful of parts on a 128 x 128 texel canvas seen
// from above, nose up (y grows towards the tail). Every level has its own planform and its own
// colours, so that two planes are told apart at a glance and not only by their badges; the first
// ten, which a new player meets first, differ in both. Levels 1 - 10 run from a propeller trainer
// to a flying wing, 11 - 20 are heavier (stripes on the wings), 21 - 30 burn glowing exhausts and
// the last five carry a halo.

// The main wing's planform (the left half; the right one is its mirror image).
enum class WingKind {
  Tapered,     // root and tip edges joined straight: straight, swept, delta or forward-swept by `sweep`
  Cranked,     // a double delta: steep inside, shallower from a third of the span outwards
  Crescent,    // a leading edge that curves back towards the tip
  Biplane,     // two straight wings, the upper one ahead of the lower
  FlyingWing,  // one chevron with a saw-toothed trailing edge, no tail
  XWing,       // a pair swept forward ahead of a pair swept back
  Ring,        // a ring around the fuselage on short stubs
};

enum class TailKind { Conventional, Twin, V, TwinBoom, None };

enum class EngineKind {
  NoseProp,  // a propeller at the nose
  WingProps, // a propeller on each wing
  Jet,       // one exhaust at the tail
  TwinJet,   // two exhausts side by side
};

struct PlaneDesign {
  // Fuselage: the nose's and the tail's y and the half width.
  float nose = 10;
  float tail = 114;
  float bodyHalf = 7;
  // Main wing: kind, the root's leading edge y, the half span from the centre line, the chord at
  // the root and at the tip, and how far the tip's leading edge lies behind the root's (negative:
  // ahead of it).
  WingKind wing = WingKind::Tapered;
  float wingY = 46;
  float span = 40;
  float rootChord = 24;
  float tipChord = 12;
  float sweep = 4;
  TailKind tailKind = TailKind::Conventional;
  EngineKind engines = EngineKind::Jet;
  int podPairs = 0;  // engine pods under the wings
  bool canards = false;
  bool tipTanks = false;
  engine::Color body{};
  engine::Color wingColor{};
  engine::Color accent{};
};

inline constexpr int PlaneLevels = 30;

// The design of level (1 to PlaneLevels; clamped).
const PlaneDesign& PlaneDesignOf(int level);
