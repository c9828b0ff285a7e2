/*
 * Draws the combat pictures from plain shapes and registers them in the art cache by name. Each
 * picture is a list of layers painted in order, so what is pushed later covers what came before.
 * Enemy looks follow from a running number per kind, bullet looks from the level, and no random
 * numbers are used, so the same pools in the same order give the same pictures. The name functions
 * serve as the keys, so a lookup has to build its name the same way.
 */
#include "combat/combat_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "board/board_art.h"
#include "combat/enemy_data.h"
#include "combat/enemy_enums.h"
#include "engine/render/art_cache.h"
#include "engine/render/sample_art.h"
#include "engine/render/shape_layers.h"

namespace {

using engine::Color;
using engine::Disc;
using engine::PointF;
using engine::Polygon;
using engine::Rounded;
using engine::Stroke;

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

using engine::Shade;

// Hue around the colour wheel (0 ... 1) at full saturation, a little soft.
Color Hue(float h) {
  // Three cosines a third of a turn apart, each scaled to 0 ... 1. For h = 0 red is 1 and the
  // other two are 0.25; green peaks at h = 1/3 and blue at h = 2/3.
  const float r = 0.5f + 0.5f * std::cos(Tau * (h + 0.0f / 3.0f));
  const float g = 0.5f + 0.5f * std::cos(Tau * (h + 2.0f / 3.0f));
  const float b = 0.5f + 0.5f * std::cos(Tau * (h + 1.0f / 3.0f));
  // The range 60 ... 255 fits a byte and keeps every channel off black: a share of 0.25 gives 60 +
  // 48.75, cut to 108.
  return {static_cast<std::uint8_t>(60 + 195 * r), static_cast<std::uint8_t>(60 + 195 * g),
          static_cast<std::uint8_t>(60 + 195 * b), 255};
}

// The angle is in radians, and 0 points along positive x.
PointF OnCircle(float cx, float cy, float radius, float angle) {
  return {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
}

// A germ: a lit ball with knobbed spikes all round and two eyes; `spikes` tells the templates apart.
engine::ArtShape Virus(Color body, int spikes) {
  engine::ArtShape art{.width = 96, .height = 96, .layers = {}};
  for (int i = 0; i < spikes; ++i) {
    const float a = Tau * static_cast<float>(i) / static_cast<float>(spikes);
    // The spike starts at radius 26, inside the body of radius 30 that is painted later, so no gap
    // shows at its root.
    art.layers.push_back(Stroke({OnCircle(48, 48, 26, a), OnCircle(48, 48, 40, a)}, 5, Shade(body, 0.7f)));
    art.layers.push_back(Disc(OnCircle(48, 48, 40, a), 5, Shade(body, 1.2f), Shade(body, 0.8f)));
  }
  art.layers.push_back(Disc({48, 48}, 30, Shade(body, 1.3f), Shade(body, 0.6f)));
  for (const float x : {38.0f, 58.0f}) {
    art.layers.push_back(Disc({x, 44}, 7, {255, 255, 255, 255}, {220, 220, 220, 255}));
    // The pupil sits 2 below the centre of the white and reaches 2 + 3.5 = 5.5 from it, so it
    // stays inside the radius of 7.
    art.layers.push_back(Disc({x, 46}, 3.5f, {20, 20, 30, 255}, {20, 20, 30, 255}));
  }
  art.layers.push_back(Stroke({{38, 60}, {48, 64}, {58, 60}}, 3, {30, 20, 30, 255}));
  return art;
}

// A tumbling rock: an irregular grey polygon with cracks.
engine::ArtShape Rock(int variant) {
  engine::ArtShape art{.width = 96, .height = 96, .layers = {}};
  std::vector<PointF> outline;
  constexpr int Corners = 9;
  for (int i = 0; i < Corners; ++i) {
    const float a = Tau * static_cast<float>(i) / Corners + 0.3f * static_cast<float>(variant);
    // The radius stays within 26 ... 42, so the outline fits the half width of 48. The sine only
    // scatters the corners: the same variant gives the same rock each time.
    const float r = 34.0f + 8.0f * std::sin(static_cast<float>(i * (variant + 2)));
    outline.push_back(OnCircle(48, 48, r, a));
  }
  // The red channel grows fastest and fits a byte up to variant 5 (140 + 100 = 240); variant 6
  // would reach 260 and wrap round.
  const Color stone{static_cast<std::uint8_t>(140 + 20 * variant), static_cast<std::uint8_t>(125 + 10 * variant), 110,
                    255};
  art.layers.push_back(Polygon(outline, Shade(stone, 1.25f), Shade(stone, 0.6f)));
  art.layers.push_back(Stroke(outline, 3, Shade(stone, 0.45f), true));
  art.layers.push_back(Stroke({{34, 36}, {46, 50}, {42, 62}}, 2.5f, Shade(stone, 0.4f)));
  art.layers.push_back(Stroke({{60, 30}, {56, 44}, {66, 52}}, 2.5f, Shade(stone, 0.4f)));
  return art;
}

// A floating mine: a metal hexagon with studs and a glowing core in the template's colour.
engine::ArtShape Trap(Color glow, int studs) {
  engine::ArtShape art{.width = 96, .height = 96, .layers = {}};
  std::vector<PointF> hexagon;
  for (int i = 0; i < 6; ++i) hexagon.push_back(OnCircle(48, 48, 34, Tau * static_cast<float>(i) / 6.0f));
  for (int i = 0; i < studs; ++i) {
    // Half a stud's spacing is added, so six studs start at 30 degrees and point at the middles of
    // the hexagon's sides, whose corners lie at 0, 60 and so on.
    const float a = Tau * (static_cast<float>(i) + 0.5f) / static_cast<float>(studs);
    art.layers.push_back(
        Polygon({OnCircle(48, 48, 30, a - 0.18f), OnCircle(48, 48, 45, a), OnCircle(48, 48, 30, a + 0.18f)},
                {200, 205, 215, 255}, {90, 95, 110, 255}));
  }
  art.layers.push_back(Polygon(hexagon, {150, 155, 170, 255}, {60, 62, 75, 255}));
  art.layers.push_back(Stroke(hexagon, 3, {40, 40, 50, 255}, true));
  art.layers.push_back(Disc({48, 48}, 15, {255, 255, 240, 255}, glow));
  return art;
}

// A boss: a broad armoured saucer with a glowing eye and side cannons.
engine::ArtShape Boss(Color armour) {
  engine::ArtShape art{.width = 160, .height = 128, .layers = {}};
  for (const float side : {-1.0f, 1.0f}) {
    // Subtracting 9, half the cannon's width, centres it 60 to either side of the middle: the left
    // edges are at 11 and 131. The hull is painted afterwards and covers the inner parts.
    art.layers.push_back(Rounded({80 + side * 60 - 9, 70, 18, 40}, 5, Shade(armour, 0.9f), Shade(armour, 0.5f)));
  }
  const std::vector<PointF> hull{{10, 64}, {40, 30}, {120, 30}, {150, 64}, {120, 96}, {40, 96}};
  art.layers.push_back(Polygon(hull, Shade(armour, 1.3f), Shade(armour, 0.5f)));
  art.layers.push_back(Stroke(hull, 4, Shade(armour, 0.35f), true));
  art.layers.push_back(Disc({80, 62}, 22, {255, 250, 200, 255}, {255, 40, 40, 255}));
  art.layers.push_back(Disc({80, 62}, 8, {30, 0, 0, 255}, {60, 0, 0, 255}));
  return art;
}

// A bullet: a glowing capsule whose colour climbs through the levels; every fifth level a rocket.
engine::ArtShape Bullet(int level) {
  // Level 1 gets hue 0 and level 30 gets 29/30, just short of a full turn. A level 31 would repeat
  // the colour of level 1.
  const Color core = Hue(static_cast<float>(level - 1) / 30.0f);
  engine::ArtShape art{.width = 24, .height = 56, .layers = {}};
  if (level % 5 == 0) {
    art.layers.push_back(
        Polygon({{12, 0}, {20, 14}, {20, 44}, {4, 44}, {4, 14}}, {240, 240, 250, 255}, {140, 140, 160, 255}));
    // The body is the same grey for every rocket, so the fins alone carry the level's colour.
    art.layers.push_back(Polygon({{4, 36}, {0, 50}, {4, 46}}, core, core));
    art.layers.push_back(Polygon({{20, 36}, {24, 50}, {20, 46}}, core, core));
    art.layers.push_back(Disc({12, 50}, 6, {255, 250, 200, 255}, {255, 120, 20, 0}));
    return art;
  }
  // The second colour is the core's own with alpha 0, so the halo fades out without drifting to
  // another hue.
  art.layers.push_back(Rounded({3, 4, 18, 48}, 9, Shade(core, 0.9f), {core.r, core.g, core.b, 0}));
  art.layers.push_back(Rounded({7, 6, 10, 30}, 5, {255, 255, 255, 255}, Shade(core, 1.2f)));
  return art;
}

engine::ArtShape Glow(Color inner, Color outer, int size) {
  engine::ArtShape art{.width = size, .height = size, .layers = {}};
  const float half = static_cast<float>(size) / 2.0f;
  // One less than half the size keeps the rim a pixel inside the picture.
  art.layers.push_back(Disc({half, half}, half - 1, inner, outer));
  return art;
}

}  // namespace

std::string EnemyArtName(PoolEnums::PoolId pool) { return "enemy_" + std::string(PoolEnums::GetName(pool)); }

std::string BulletArtName(int level) { return LevelArtName("bullet_", level); }

void RegisterCombatArt(engine::ArtCache& art) {
  using PoolId = PoolEnums::PoolId;
  // Each kind counts its own pools in the order of SpawnedPools, so inserting or moving a pool
  // there changes the look of the later ones of its kind.
  int virus = 0;
  int rock = 0;
  int trap = 0;
  int boss = 0;
  constexpr Color bossArmour[] = {{120, 60, 170, 255}, {180, 50, 50, 255}};
  for (const PoolId pool : EnemyDataGroup::SpawnedPools()) {
    // The kind is read without a check, so each pool in SpawnedPools must have one.
    switch (*EnemyEnums::KindOfPool(pool)) {
      case EnemyEnums::EnemyId::Virus:
        // The first virus gets hue 0.25 and 8 spikes, the second 0.34 and 9. The fifth is back at
        // 8 spikes but has hue 0.61, so the two still differ.
        art.Register(EnemyArtName(pool), Virus(Hue(0.25f + 0.09f * static_cast<float>(virus)), 8 + virus % 4));
        ++virus;
        break;
      case EnemyEnums::EnemyId::Rock:
        art.Register(EnemyArtName(pool), Rock(rock++));
        break;
      case EnemyEnums::EnemyId::Trap:
        art.Register(EnemyArtName(pool), Trap(Hue(0.07f * static_cast<float>(trap)), 4 + trap % 4));
        ++trap;
        break;
      default:
        // Any kind without a case of its own is drawn as a boss. There are two armour colours, so
        // a third boss would look like the first.
        art.Register(EnemyArtName(pool), Boss(bossArmour[boss++ % 2]));
        break;
    }
  }
  // This 30 goes with the divisor in Bullet; raising the number of levels means changing both.
  for (int level = 1; level <= 30; ++level) art.Register(BulletArtName(level), Bullet(level));
  art.Register(CombatArt::MuzzleFlash, engine::SampleStar({255, 255, 220, 255}, {255, 170, 40, 255}, 6, 48));
  art.Register(CombatArt::HitSpark, engine::SampleStar({255, 255, 255, 255}, {120, 220, 255, 255}, 5, 48));
  art.Register(CombatArt::VirusBurst, Glow({200, 255, 160, 230}, {60, 200, 60, 0}, 96));
  art.Register(CombatArt::RocketBlast, engine::SampleStar({255, 250, 210, 255}, {255, 90, 30, 255}, 12, 128));
}
