/*
 * Builds the board's pictures in code and registers each under the name it is looked up by. A
 * builder returns a shape with a pixel size and a list of layers; later layers lie over earlier
 * ones, so the order of the pushes matters. Coordinates are pixels of that picture, with y growing
 * downwards, and do not follow if its size is changed. RegisterBoardArt runs the builders, first
 * for each level and then for the single pictures.
 */
#include "board/board_art.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "board/plane_art.h"
#include "board/plane_designs.h"
#include "engine/render/art_cache.h"
#include "engine/render/sample_art.h"
#include "engine/render/shape_layers.h"

namespace {

using engine::Color;
using engine::Disc;
using engine::PointF;
using engine::Polygon;
using engine::PolygonLayer;
using engine::Ring;
using engine::Rounded;
using engine::Stroke;

// Sets both how many planes and badges are registered and where the badge ring reaches full gold.
// Raising it to 40 would leave level 30 short of gold, and the plane designs would have to cover
// the new levels.
constexpr int MaxLevel = 30;
constexpr Color White{255, 255, 255, 255};
constexpr Color Gold{255, 205, 60, 255};
constexpr Color Orange{255, 120, 40, 255};

// A round badge for the level to be written on (the cell writes it in the game's bold font): a
// dark disc in a shade of the level's plane colour, so that digits in white read on every badge,
// and a ring that turns from silver to gold as levels grow.
engine::ArtShape Badge(int level) {
  constexpr int Size = 48;
  engine::ArtShape art{.width = Size, .height = Size, .layers = {}};
  // Runs from 0 at level 1 to 1 at MaxLevel, which takes the ring from (190, 195, 210) to (255,
  // 205, 60). Levels must stay in that range: above it, red would pass 255 and no longer fit its
  // byte.
  const float t = static_cast<float>(level - 1) / static_cast<float>(MaxLevel - 1);
  const Color ring{static_cast<std::uint8_t>(190 + 65 * t), static_cast<std::uint8_t>(195 + 10 * t),
                   static_cast<std::uint8_t>(210 - 150 * t), 255};
  const Color tint = PlaneDesignOf(level).body;
  art.layers.push_back(Disc({24, 24}, 23, engine::Shade(tint, 0.42f), engine::Shade(tint, 0.22f)));
  art.layers.push_back(Ring({24, 24}, 23, 19.5f, ring));
  return art;
}

// A crate seen from the front with a ribbon across it and a bow on its lid.
engine::ArtShape Box(Color body, Color ribbon) {
  engine::ArtShape art{.width = 96, .height = 96, .layers = {}};
  // The body at 60 percent, so (150, 80, 210) darkens to (90, 48, 126).
  const Color dark{static_cast<std::uint8_t>(body.r * 0.6f), static_cast<std::uint8_t>(body.g * 0.6f),
                   static_cast<std::uint8_t>(body.b * 0.6f), 255};
  art.layers.push_back(Rounded({10, 30, 76, 58}, 6, body, dark));
  // The lid reaches 4 pixels past the crate on both sides and overlaps its top edge, so it has to
  // come after the body. The ribbon then starts at the lid's top and ends level with the crate's
  // bottom.
  art.layers.push_back(Rounded({6, 22, 84, 18}, 5, White, body));
  art.layers.push_back(Rounded({41, 22, 14, 66}, 2, ribbon, ribbon));
  // The sign mirrors one bow loop about x = 48, with tips at 26 and 70. The knot follows the loop
  // to cover the corner both loops share.
  for (const float side : {-1.0f, 1.0f}) {
    art.layers.push_back(Polygon({{48, 22}, {48 + side * 22, 6}, {48 + side * 18, 24}}, ribbon, ribbon));
  }
  art.layers.push_back(Disc({48, 22}, 6, White, ribbon));
  return art;
}

engine::ArtShape RoundedPanel(int width, int height, float corner, Color top, Color bottom) {
  engine::ArtShape art{.width = width, .height = height, .layers = {}};
  // Leaves 2 pixels clear on every side: a 100 by 86 cell gets a panel of 96 by 82.
  art.layers.push_back(
      Rounded({2, 2, static_cast<float>(width - 4), static_cast<float>(height - 4)}, corner, top, bottom));
  return art;
}

engine::ArtShape Outline() {
  // The same size as the cell panel, so the two line up when drawn at one place and scale.
  engine::ArtShape art{.width = 100, .height = 86, .layers = {}};
  art.layers.push_back(Stroke({{5, 5}, {95, 5}, {95, 81}, {5, 81}}, 5, {120, 255, 140, 255}, true));
  return art;
}

// The plane-away marker: a dashed ring where the plane was.
engine::ArtShape AwayMarker() {
  engine::ArtShape art{.width = 64, .height = 64, .layers = {}};
  constexpr int Dashes = 12;
  for (int i = 0; i < Dashes; ++i) {
    const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / Dashes;
    // Dashes start about 0.52 radians apart and span 0.3, which leaves gaps of about 0.22. Each is
    // a straight chord, short enough to read as part of the ring; more than 20 dashes would close
    // the gaps.
    const float a1 = a0 + 0.3f;
    art.layers.push_back(Stroke({{32 + 24 * std::cos(a0), 32 + 24 * std::sin(a0)},
                                 {32 + 24 * std::cos(a1), 32 + 24 * std::sin(a1)}},
                                4, {255, 255, 255, 200}));
  }
  return art;
}

engine::ArtShape DeleteArea() {
  engine::ArtShape art = RoundedPanel(120, 70, 14, {200, 60, 60, 200}, {120, 25, 30, 220});
  // A bin: lid, body and ribs.
  art.layers.push_back(Rounded({44, 12, 32, 6}, 2, White, White));
  art.layers.push_back(Polygon({{47, 21}, {73, 21}, {70, 58}, {50, 58}}, White, {230, 230, 230, 255}));
  for (const float x : {55.0f, 60.0f, 65.0f}) art.layers.push_back(Stroke({{x, 26}, {x, 53}}, 2, {150, 40, 40, 255}));
  return art;
}

engine::ArtShape DeathLine() {
  engine::ArtShape art{.width = 256, .height = 8, .layers = {}};
  // Each 16 pixel step holds a 10 pixel dash and 6 pixels of gap. The last dash ends at 252 and
  // the first starts at 2, so copies laid end to end keep the same spacing.
  for (int x = 0; x < 256; x += 16) {
    art.layers.push_back(Rounded({static_cast<float>(x) + 2, 1, 10, 6}, 3, {255, 70, 70, 170}, {200, 30, 30, 170}));
  }
  return art;
}

engine::ArtShape Flower() {
  engine::ArtShape art{.width = 64, .height = 64, .layers = {}};
  constexpr int Petals = 6;
  for (int i = 0; i < Petals; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / Petals;
    // Six petals at radius 17 have centres 17 apart, less than their width of 22, so neighbours
    // overlap. They reach 28 pixels from the middle and stay inside the picture's half width of
    // 32.
    art.layers.push_back(
        Disc({32 + 17 * std::cos(a), 32 + 17 * std::sin(a)}, 11, {255, 240, 250, 230}, {255, 130, 200, 0}));
  }
  art.layers.push_back(Disc({32, 32}, 9, {255, 250, 200, 255}, Gold));
  return art;
}

engine::ArtShape Sunshine() {
  engine::ArtShape art{.width = 128, .height = 128, .layers = {}};
  constexpr int Rays = 12;
  for (int i = 0; i < Rays; ++i) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / Rays;
    const float b = a + 0.12f;
    // The three colours follow the order of the points: the centre is nearly opaque and both rim
    // points have alpha 0, so a ray fades out before its end.
    art.layers.push_back(PolygonLayer{.points = {{64, 64},
                                                 {64 + 62 * std::cos(a), 64 + 62 * std::sin(a)},
                                                 {64 + 62 * std::cos(b), 64 + 62 * std::sin(b)}},
                                      .top = {255, 240, 150, 120},
                                      .bottom = {255, 240, 150, 120},
                                      .colors = {{255, 250, 210, 220}, {255, 220, 90, 0}, {255, 220, 90, 0}}});
  }
  art.layers.push_back(Disc({64, 64}, 26, {255, 255, 230, 200}, {255, 230, 120, 0}));
  return art;
}

engine::ArtShape Coin() {
  // The strokes below are placed for a 48 pixel coin with its middle at (24, 24); another size
  // here would leave the sign off centre.
  engine::ArtShape art = engine::SampleCircle(Gold, 48);
  constexpr Color Ink{150, 95, 10, 255};
  art.layers.push_back(Stroke({{30, 16}, {20, 16}, {18, 22}, {30, 26}, {30, 32}, {18, 32}}, 3, Ink));
  art.layers.push_back(Stroke({{24, 12}, {24, 36}}, 2.5f, Ink));
  return art;
}

engine::ArtShape Explosion() {
  engine::ArtShape art = engine::SampleStar({255, 250, 200, 255}, {255, 80, 20, 255}, 9, 96);
  art.layers.push_back(Disc({48, 48}, 20, {255, 255, 255, 255}, {255, 160, 40, 0}));
  return art;
}

}  // namespace

std::string LevelArtName(const char* prefix, int level) {
  std::string name = prefix;
  // Only a single digit gets the zero, so level 7 ends in "07" and level 12 in "12". Lookups must
  // build names the same way, since "plane_7" is never registered.
  if (level < 10) name += '0';
  name += std::to_string(level);
  return name;
}

void RegisterBoardArt(engine::ArtCache& art) {
  for (int level = 1; level <= MaxLevel; ++level) {
    art.Register(LevelArtName("plane_", level), PlaneArt(level));
    art.Register(LevelArtName("badge_", level), Badge(level));
  }
  // These names are spelled out in the image tables too, so a rename here must be made there as
  // well.
  art.Register("box_random", Box({150, 80, 210, 255}, Gold));
  art.Register("box_reward", Box({235, 170, 40, 255}, {220, 40, 60, 255}));
  art.Register("box_shop", Box({60, 140, 230, 255}, {250, 250, 250, 255}));
  art.Register(BoardArt::Cell, RoundedPanel(100, 86, 12, {60, 85, 140, 150}, {35, 50, 95, 170}));
  art.Register(BoardArt::CellOutline, Outline());
  art.Register(BoardArt::CellAway, AwayMarker());
  art.Register(BoardArt::DeleteArea, DeleteArea());
  art.Register(BoardArt::DeathLine, DeathLine());
  art.Register(BoardArt::Sparkle, engine::SampleStar(White, Gold, 4, 48));
  art.Register(BoardArt::Burst, engine::SampleStar({255, 255, 230, 255}, Orange, 8, 64));
  art.Register(BoardArt::Flower, Flower());
  art.Register(BoardArt::Coin, Coin());
  art.Register(BoardArt::StarExp, engine::SampleStar({255, 255, 220, 255}, {120, 200, 255, 255}, 5, 48));
  art.Register(BoardArt::Sunshine, Sunshine());
  art.Register(BoardArt::Explosion, Explosion());
}
