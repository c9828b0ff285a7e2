/*
 * Draws the mission icons and the multiplied-coins icon in code as stacks of shapes and registers
 * each under a string key. An icon starts from Icon() and is layered back to front: an ink disc, a
 * smaller coloured disc that leaves a rim of ink, then the symbol. RegisterMissionArt adds the
 * coin first and the mission set after it. The data files name pictures by these keys, so a key
 * changed here must change there too.
 */
#include "missions/mission_art.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/render/art_cache.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using engine::Color;
using engine::PointF;
using namespace hud_art_shapes;

constexpr Color BadgeGold{255, 214, 80, 255};
constexpr Color BadgeDeepGold{220, 140, 30, 255};

// A coin with a red "x" badge: coins multiplied.
ArtShape Multiplier() {
  ArtShape shape = Icon();
  // Radius 27 under radius 24 leaves an ink rim 3 wide; the small badge repeats this with 16 and
  // 13.
  shape.layers.push_back(Disc({32, 32}, 27, Ink, Ink));
  shape.layers.push_back(Disc({32, 32}, 24, {255, 236, 130, 255}, BadgeDeepGold));
  shape.layers.push_back(Ring({32, 32}, 17, 14, {200, 120, 20, 255}));
  shape.layers.push_back(Rounded({28, 20, 8, 24}, 3, {255, 250, 210, 255}, BadgeGold));
  shape.layers.push_back(Disc({46, 46}, 16, Ink, Ink));
  shape.layers.push_back(Disc({46, 46}, 13, {255, 120, 110, 255}, {200, 40, 50, 255}));
  shape.layers.push_back(Stroke({{40, 40}, {52, 52}}, 4, engine::kWhite));
  shape.layers.push_back(Stroke({{52, 40}, {40, 52}}, 4, engine::kWhite));
  return shape;
}

// A plate of the mission colour with a symbol of the action over it.
ArtShape MissionBadge(Color top, Color bottom, std::vector<std::pair<std::vector<PointF>, Color>> marks) {
  ArtShape shape = Icon();
  shape.layers.push_back(Disc({32, 32}, 30, Ink, Ink));
  shape.layers.push_back(Disc({32, 32}, 27, top, bottom));
  // The marks are this function's own copy, so their points can be moved out. They are laid on in
  // list order, a later one covering an earlier one where they overlap.
  for (auto& [points, color] : marks) Outlined(shape, std::move(points), color, Shade(color, 0.7f));
  return shape;
}

void RegisterMissionIcons(engine::ArtCache& art) {
  const Color Blue{120, 190, 255, 255};
  const Color DeepBlue{40, 90, 200, 255};
  // Two arrows meeting: planes merging.
  art.Register("mission_icon_merge", MissionBadge(Blue, DeepBlue,
                                                  {{{{10, 22}, {30, 32}, {10, 42}}, engine::kWhite},
                                                   {{{54, 22}, {34, 32}, {54, 42}}, engine::kWhite}}));
  // A pointing finger's tip: a tap.
  art.Register(
      "mission_icon_tap_item",
      MissionBadge({255, 180, 120, 255}, {220, 90, 40, 255},
                   {{{{26, 14}, {38, 14}, {38, 40}, {46, 40}, {32, 54}, {18, 40}, {26, 40}}, engine::kWhite}}));
  art.Register("mission_icon_tap_box", MissionBadge({210, 160, 100, 255}, {140, 80, 30, 255},
                                                    {{{{16, 22}, {48, 22}, {48, 48}, {16, 48}}, BadgeGold}}));
  art.Register("mission_icon_buy_item", MissionBadge({140, 230, 110, 255}, {40, 150, 60, 255},
                                                     {{{{20, 18}, {44, 18}, {50, 46}, {14, 46}}, engine::kWhite}}));
  // Points up: the tip is at y 8, the head is 44 wide at y 32, and the shaft runs 20 wide down to
  // y 54.
  art.Register("mission_icon_upgrade_item",
               MissionBadge({160, 255, 140, 255}, {30, 140, 60, 255},
                            {{{{32, 8}, {54, 32}, {42, 32}, {42, 54}, {22, 54}, {22, 32}, {10, 32}}, engine::kWhite}}));
  art.Register("mission_icon_get_bonus",
               MissionBadge({200, 140, 255, 255}, {110, 50, 200, 255}, {{StarPoints({32, 33}, 20, 9, 5), BadgeGold}}));
  // The second triangle begins at y 28, above the first one's base at y 34, so the two overlap by
  // 6.
  art.Register("mission_icon_reach_level", MissionBadge({255, 220, 110, 255}, {230, 130, 20, 255},
                                                        {{{{32, 10}, {52, 34}, {12, 34}}, engine::kWhite},
                                                         {{{32, 28}, {52, 52}, {12, 52}}, engine::kWhite}}));
  art.Register("mission_icon_spin",
               MissionBadge({255, 120, 130, 255}, {200, 40, 60, 255}, {{StarPoints({32, 32}, 20, 16, 8), BadgeGold}}));
  // Four long tips with notches between them, mirrored about x 32: the tip at 58 on the right
  // pairs with 6 on the left.
  art.Register(
      "mission_icon_reach_items",
      MissionBadge({120, 230, 230, 255}, {30, 140, 160, 255},
                   {{{{32, 8}, {40, 28}, {58, 34}, {40, 40}, {32, 58}, {24, 40}, {6, 34}, {24, 28}}, engine::kWhite}}));
}

}  // namespace

void RegisterMissionArt(engine::ArtCache& art) {
  art.Register(mission_art::RewardX5Coins, Multiplier());
  RegisterMissionIcons(art);
}
