/*
 * Supplies the shape and colours of a plane from a table fixed at compile time, one row per level
 * in level order, so a row's place in the table is what ties it to its level. PlaneDesignOf is the
 * way in: it limits the level to the table's range and hands back the matching row. Rows name
 * their fields in the order PlaneDesign declares them, as designated initialisers require, and a
 * field left out keeps the struct's default, so a row without podPairs, canards or tipTanks has
 * none of them. Nothing changes after start-up, so callers share the rows freely.
 */
#include "board/plane_designs.h"

#include <algorithm>
#include <array>

namespace {

using W = WingKind;
using T = TailKind;
using E = EngineKind;

// Spans grow with the level, and every row differs from its neighbours in planform and hue.
constexpr std::array<PlaneDesign, PlaneLevels> Designs = {{
    // 1 - 10: one of each family, in clear colours.
    {.nose = 20, .tail = 104, .bodyHalf = 6, .wing = W::Tapered, .wingY = 44, .span = 40, .rootChord = 20,
     .tipChord = 14, .sweep = 2, .tailKind = T::Conventional, .engines = E::NoseProp,
     .body = {236, 238, 244, 255}, .wingColor = {250, 250, 255, 255}, .accent = {220, 45, 45, 255}},
    {.nose = 20, .tail = 106, .bodyHalf = 6.5f, .wing = W::Biplane, .wingY = 36, .span = 42, .rootChord = 17,
     .tipChord = 17, .sweep = 0, .tailKind = T::Conventional, .engines = E::NoseProp,
     .body = {250, 196, 30, 255}, .wingColor = {255, 224, 90, 255}, .accent = {140, 80, 20, 255}},
    {.nose = 14, .tail = 110, .bodyHalf = 6, .wing = W::Tapered, .wingY = 48, .span = 48, .rootChord = 22,
     .tipChord = 11, .sweep = 4, .tailKind = T::Twin, .engines = E::WingProps,
     .body = {60, 150, 60, 255}, .wingColor = {120, 195, 100, 255}, .accent = {25, 80, 35, 255}},
    {.nose = 10, .tail = 114, .bodyHalf = 7, .wing = W::Tapered, .wingY = 52, .span = 42, .rootChord = 24,
     .tipChord = 16, .sweep = 4, .tailKind = T::Conventional, .engines = E::Jet, .tipTanks = true,
     .body = {80, 165, 240, 255}, .wingColor = {165, 208, 250, 255}, .accent = {25, 75, 170, 255}},
    {.nose = 8, .tail = 116, .bodyHalf = 7, .wing = W::Tapered, .wingY = 42, .span = 44, .rootChord = 28,
     .tipChord = 10, .sweep = 30, .tailKind = T::Conventional, .engines = E::Jet,
     .body = {240, 108, 25, 255}, .wingColor = {255, 168, 88, 255}, .accent = {150, 50, 10, 255}},
    {.nose = 6, .tail = 116, .bodyHalf = 7.5f, .wing = W::Tapered, .wingY = 40, .span = 46, .rootChord = 62,
     .tipChord = 6, .sweep = 54, .tailKind = T::None, .engines = E::Jet,
     .body = {215, 45, 45, 255}, .wingColor = {245, 115, 105, 255}, .accent = {110, 15, 25, 255}},
    {.nose = 6, .tail = 116, .bodyHalf = 7.5f, .wing = W::Tapered, .wingY = 52, .span = 48, .rootChord = 54,
     .tipChord = 6, .sweep = 46, .tailKind = T::None, .engines = E::Jet, .canards = true,
     .body = {135, 75, 210, 255}, .wingColor = {192, 158, 245, 255}, .accent = {65, 25, 135, 255}},
    {.nose = 6, .tail = 116, .bodyHalf = 8, .wing = W::Tapered, .wingY = 62, .span = 48, .rootChord = 22,
     .tipChord = 14, .sweep = -18, .tailKind = T::Conventional, .engines = E::Jet, .canards = true,
     .body = {25, 165, 165, 255}, .wingColor = {115, 218, 205, 255}, .accent = {5, 85, 95, 255}},
    {.nose = 4, .tail = 116, .bodyHalf = 10, .wing = W::Tapered, .wingY = 46, .span = 50, .rootChord = 36,
     .tipChord = 10, .sweep = 28, .tailKind = T::Twin, .engines = E::TwinJet,
     .body = {228, 75, 160, 255}, .wingColor = {250, 158, 208, 255}, .accent = {125, 25, 85, 255}},
    {.nose = 24, .tail = 92, .bodyHalf = 9, .wing = W::FlyingWing, .wingY = 30, .span = 58, .rootChord = 60,
     .tipChord = 10, .sweep = 44, .tailKind = T::None, .engines = E::TwinJet,
     .body = {92, 104, 140, 255}, .wingColor = {122, 138, 180, 255}, .accent = {245, 205, 70, 255}},
    // 11 - 20: heavier planes, striped wings.
    {.nose = 4, .tail = 116, .bodyHalf = 9, .wing = W::Tapered, .wingY = 44, .span = 56, .rootChord = 18,
     .tipChord = 8, .sweep = 22, .tailKind = T::Conventional, .engines = E::TwinJet,
     .body = {110, 128, 160, 255}, .wingColor = {160, 178, 205, 255}, .accent = {35, 55, 100, 255}},
    {.nose = 4, .tail = 116, .bodyHalf = 8, .wing = W::Cranked, .wingY = 36, .span = 52, .rootChord = 66,
     .tipChord = 8, .sweep = 60, .tailKind = T::None, .engines = E::Jet,
     .body = {140, 205, 30, 255}, .wingColor = {198, 238, 115, 255}, .accent = {60, 110, 10, 255}},
    {.nose = 12, .tail = 104, .bodyHalf = 7, .wing = W::Tapered, .wingY = 44, .span = 54, .rootChord = 24,
     .tipChord = 12, .sweep = 6, .tailKind = T::TwinBoom, .engines = E::WingProps,
     .body = {198, 158, 98, 255}, .wingColor = {228, 200, 150, 255}, .accent = {110, 70, 35, 255}},
    {.nose = 2, .tail = 116, .bodyHalf = 8, .wing = W::Tapered, .wingY = 60, .span = 42, .rootChord = 32,
     .tipChord = 6, .sweep = 28, .tailKind = T::Twin, .engines = E::TwinJet, .podPairs = 1,
     .body = {170, 20, 40, 255}, .wingColor = {218, 78, 88, 255}, .accent = {255, 205, 60, 255}},
    {.nose = 4, .tail = 116, .bodyHalf = 8, .wing = W::Crescent, .wingY = 40, .span = 52, .rootChord = 62,
     .tipChord = 8, .sweep = 52, .tailKind = T::None, .engines = E::Jet,
     .body = {35, 195, 230, 255}, .wingColor = {148, 233, 250, 255}, .accent = {0, 105, 150, 255}},
    {.nose = 4, .tail = 116, .bodyHalf = 9, .wing = W::Tapered, .wingY = 64, .span = 54, .rootChord = 24,
     .tipChord = 12, .sweep = -24, .tailKind = T::V, .engines = E::TwinJet, .canards = true,
     .body = {72, 58, 168, 255}, .wingColor = {138, 128, 228, 255}, .accent = {250, 218, 90, 255}},
    {.nose = 4, .tail = 116, .bodyHalf = 9, .wing = W::XWing, .wingY = 50, .span = 54, .rootChord = 20,
     .tipChord = 10, .sweep = 26, .tailKind = T::None, .engines = E::TwinJet,
     .body = {228, 150, 25, 255}, .wingColor = {250, 208, 95, 255}, .accent = {135, 55, 10, 255}},
    {.nose = 4, .tail = 118, .bodyHalf = 9, .wing = W::Tapered, .wingY = 46, .span = 60, .rootChord = 20,
     .tipChord = 8, .sweep = 14, .tailKind = T::Conventional, .engines = E::Jet, .podPairs = 2,
     .body = {48, 98, 58, 255}, .wingColor = {88, 140, 88, 255}, .accent = {222, 200, 118, 255}},
    {.nose = 4, .tail = 116, .bodyHalf = 12, .wing = W::Cranked, .wingY = 40, .span = 52, .rootChord = 64,
     .tipChord = 10, .sweep = 54, .tailKind = T::None, .engines = E::TwinJet,
     .body = {240, 240, 246, 255}, .wingColor = {222, 224, 236, 255}, .accent = {40, 40, 52, 255}},
    {.nose = 4, .tail = 116, .bodyHalf = 11, .wing = W::Tapered, .wingY = 44, .span = 52, .rootChord = 56,
     .tipChord = 8, .sweep = 44, .tailKind = T::V, .engines = E::TwinJet,
     .body = {42, 42, 52, 255}, .wingColor = {64, 66, 80, 255}, .accent = {80, 220, 255, 255}},
    // 21 - 30: glowing exhausts; a halo from 26.
    {.nose = 0, .tail = 112, .bodyHalf = 8, .wing = W::Tapered, .wingY = 34, .span = 42, .rootChord = 74,
     .tipChord = 4, .sweep = 68, .tailKind = T::None, .engines = E::Jet,
     .body = {30, 72, 200, 255}, .wingColor = {92, 140, 240, 255}, .accent = {255, 222, 100, 255}},
    {.nose = 2, .tail = 112, .bodyHalf = 10, .wing = W::Tapered, .wingY = 46, .span = 54, .rootChord = 34,
     .tipChord = 8, .sweep = 34, .tailKind = T::Twin, .engines = E::TwinJet,
     .body = {48, 22, 22, 255}, .wingColor = {205, 42, 22, 255}, .accent = {255, 165, 40, 255}},
    {.nose = 2, .tail = 112, .bodyHalf = 9, .wing = W::Ring, .wingY = 40, .span = 46, .rootChord = 20,
     .tipChord = 10, .sweep = 20, .tailKind = T::V, .engines = E::Jet,
     .body = {18, 165, 100, 255}, .wingColor = {95, 228, 158, 255}, .accent = {228, 255, 200, 255}},
    {.nose = 2, .tail = 112, .bodyHalf = 10, .wing = W::Cranked, .wingY = 34, .span = 58, .rootChord = 66,
     .tipChord = 10, .sweep = 58, .tailKind = T::None, .engines = E::TwinJet, .podPairs = 2,
     .body = {185, 105, 60, 255}, .wingColor = {225, 150, 100, 255}, .accent = {85, 40, 20, 255}},
    {.nose = 2, .tail = 112, .bodyHalf = 10, .wing = W::Crescent, .wingY = 40, .span = 60, .rootChord = 38,
     .tipChord = 12, .sweep = 30, .tailKind = T::Conventional, .engines = E::TwinJet,
     .body = {195, 135, 35, 255}, .wingColor = {250, 198, 75, 255}, .accent = {115, 55, 15, 255}},
    {.nose = 20, .tail = 98, .bodyHalf = 10, .wing = W::FlyingWing, .wingY = 26, .span = 60, .rootChord = 66,
     .tipChord = 12, .sweep = 48, .tailKind = T::None, .engines = E::TwinJet,
     .body = {255, 60, 168, 255}, .wingColor = {255, 122, 200, 255}, .accent = {80, 240, 255, 255}},
    {.nose = 2, .tail = 112, .bodyHalf = 10, .wing = W::XWing, .wingY = 48, .span = 58, .rootChord = 24,
     .tipChord = 12, .sweep = 30, .tailKind = T::Twin, .engines = E::TwinJet, .podPairs = 1,
     .body = {30, 30, 34, 255}, .wingColor = {255, 218, 0, 255}, .accent = {255, 255, 255, 255}},
    {.nose = 2, .tail = 112, .bodyHalf = 11, .wing = W::Ring, .wingY = 36, .span = 56, .rootChord = 56,
     .tipChord = 6, .sweep = 46, .tailKind = T::None, .engines = E::TwinJet,
     .body = {200, 210, 226, 255}, .wingColor = {148, 228, 255, 255}, .accent = {0, 158, 255, 255}},
    {.nose = 2, .tail = 112, .bodyHalf = 10, .wing = W::Tapered, .wingY = 44, .span = 58, .rootChord = 46,
     .tipChord = 10, .sweep = 40, .tailKind = T::TwinBoom, .engines = E::TwinJet, .podPairs = 1,
     .body = {26, 26, 36, 255}, .wingColor = {178, 20, 40, 255}, .accent = {255, 82, 60, 255}},
    {.nose = 0, .tail = 112, .bodyHalf = 11, .wing = W::Cranked, .wingY = 38, .span = 60, .rootChord = 62,
     .tipChord = 12, .sweep = 52, .tailKind = T::Twin, .engines = E::TwinJet, .podPairs = 2, .canards = true,
     .body = {255, 212, 75, 255}, .wingColor = {255, 244, 198, 255}, .accent = {198, 118, 18, 255}},
}};

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run and nothing is
// copied. Lengths in a row are texels and combine by adding along y. Level 6 has wingY 40 and
// sweep 54, so its tip starts at y 94 and with tipChord 6 ends at 100, while its root runs from 40
// to 102: a delta with an almost straight trailing edge. Level 8 has wingY 62 and sweep -18, which
// puts its tip's leading edge at 44, ahead of the root. Stripes, glow and halo have no field in a
// row.
const PlaneDesign& PlaneDesignOf(int level) {
  // Clamping comes before the subtraction and the cast: level 0 would otherwise become -1 and then
  // a huge unsigned index. As it stands, 0 and below give the row of level 1 at index 0, level 30
  // gives index 29, and 31 or more give that same last row. Inserting or moving a row shifts the
  // look of every level after it. Should the table hold fewer rows than PlaneLevels, the array
  // would still compile and the levels at its end would get the struct's default values, with
  // zeroed colours.
  return Designs[static_cast<std::size_t>(std::clamp(level, 1, PlaneLevels) - 1)];
}
