#include "combat/combat_art.h"

#include <cmath>
#include <numbers>

#include "board/board_art.h"
#include "combat/enemy_data.h"
#include "combat/enemy_enums.h"
#include "engine/render/art_cache.h"
#include "engine/render/sample_art.h"

namespace {

using engine::CircleLayer;
using engine::Color;
using engine::PointF;
using engine::PolygonLayer;
using engine::RoundedRectLayer;
using engine::StrokeLayer;

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

using engine::Shade;

// Hue around the colour wheel (0 ... 1) at full saturation, a little soft.
Color Hue(float h) {
  const float r = 0.5f + 0.5f * std::cos(Tau * (h + 0.0f / 3.0f));
  const float g = 0.5f + 0.5f * std::cos(Tau * (h + 2.0f / 3.0f));
  const float b = 0.5f + 0.5f * std::cos(Tau * (h + 1.0f / 3.0f));
  return {static_cast<std::uint8_t>(60 + 195 * r), static_cast<std::uint8_t>(60 + 195 * g),
          static_cast<std::uint8_t>(60 + 195 * b), 255};
}

PointF OnCircle(float cx, float cy, float radius, float angle) {
  return {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
}

// A germ: a lit ball with knobbed spikes all round and two eyes; `spikes` tells the templates apart.
engine::ArtShape Virus(Color body, int spikes) {
  engine::ArtShape art{.width = 96, .height = 96, .layers = {}};
  for (int i = 0; i < spikes; ++i) {
    const float a = Tau * static_cast<float>(i) / static_cast<float>(spikes);
    art.layers.push_back(StrokeLayer{.points = {OnCircle(48, 48, 26, a), OnCircle(48, 48, 40, a)},
                                     .width = 5,
                                     .color = Shade(body, 0.7f),
                                     .closed = false});
    art.layers.push_back(CircleLayer{.centre = OnCircle(48, 48, 40, a),
                                     .radius = 5,
                                     .inner = Shade(body, 1.2f),
                                     .outer = Shade(body, 0.8f),
                                     .inner_radius = 0,
                                     .segments = 0});
  }
  art.layers.push_back(CircleLayer{.centre = {48, 48},
                                   .radius = 30,
                                   .inner = Shade(body, 1.3f),
                                   .outer = Shade(body, 0.6f),
                                   .inner_radius = 0,
                                   .segments = 0});
  for (const float x : {38.0f, 58.0f}) {
    art.layers.push_back(CircleLayer{.centre = {x, 44},
                                     .radius = 7,
                                     .inner = {255, 255, 255, 255},
                                     .outer = {220, 220, 220, 255},
                                     .inner_radius = 0,
                                     .segments = 0});
    art.layers.push_back(CircleLayer{.centre = {x, 46},
                                     .radius = 3.5f,
                                     .inner = {20, 20, 30, 255},
                                     .outer = {20, 20, 30, 255},
                                     .inner_radius = 0,
                                     .segments = 0});
  }
  art.layers.push_back(
      StrokeLayer{.points = {{38, 60}, {48, 64}, {58, 60}}, .width = 3, .color = {30, 20, 30, 255}, .closed = false});
  return art;
}

// A tumbling rock: an irregular grey polygon with cracks.
engine::ArtShape Rock(int variant) {
  engine::ArtShape art{.width = 96, .height = 96, .layers = {}};
  std::vector<PointF> outline;
  constexpr int Corners = 9;
  for (int i = 0; i < Corners; ++i) {
    const float a = Tau * static_cast<float>(i) / Corners + 0.3f * static_cast<float>(variant);
    const float r = 34.0f + 8.0f * std::sin(static_cast<float>(i * (variant + 2)));
    outline.push_back(OnCircle(48, 48, r, a));
  }
  const Color stone{static_cast<std::uint8_t>(140 + 20 * variant), static_cast<std::uint8_t>(125 + 10 * variant), 110,
                    255};
  art.layers.push_back(
      PolygonLayer{.points = outline, .top = Shade(stone, 1.25f), .bottom = Shade(stone, 0.6f), .colors = {}});
  art.layers.push_back(StrokeLayer{.points = outline, .width = 3, .color = Shade(stone, 0.45f), .closed = true});
  art.layers.push_back(StrokeLayer{
      .points = {{34, 36}, {46, 50}, {42, 62}}, .width = 2.5f, .color = Shade(stone, 0.4f), .closed = false});
  art.layers.push_back(StrokeLayer{
      .points = {{60, 30}, {56, 44}, {66, 52}}, .width = 2.5f, .color = Shade(stone, 0.4f), .closed = false});
  return art;
}

// A floating mine: a metal hexagon with studs and a glowing core in the template's colour.
engine::ArtShape Trap(Color glow, int studs) {
  engine::ArtShape art{.width = 96, .height = 96, .layers = {}};
  std::vector<PointF> hexagon;
  for (int i = 0; i < 6; ++i) hexagon.push_back(OnCircle(48, 48, 34, Tau * static_cast<float>(i) / 6.0f));
  for (int i = 0; i < studs; ++i) {
    const float a = Tau * (static_cast<float>(i) + 0.5f) / static_cast<float>(studs);
    art.layers.push_back(PolygonLayer{
        .points = {OnCircle(48, 48, 30, a - 0.18f), OnCircle(48, 48, 45, a), OnCircle(48, 48, 30, a + 0.18f)},
        .top = {200, 205, 215, 255},
        .bottom = {90, 95, 110, 255},
        .colors = {}});
  }
  art.layers.push_back(
      PolygonLayer{.points = hexagon, .top = {150, 155, 170, 255}, .bottom = {60, 62, 75, 255}, .colors = {}});
  art.layers.push_back(StrokeLayer{.points = hexagon, .width = 3, .color = {40, 40, 50, 255}, .closed = true});
  art.layers.push_back(CircleLayer{.centre = {48, 48},
                                   .radius = 15,
                                   .inner = {255, 255, 240, 255},
                                   .outer = glow,
                                   .inner_radius = 0,
                                   .segments = 0});
  return art;
}

// A boss: a broad armoured saucer with a glowing eye and side cannons.
engine::ArtShape Boss(Color armour) {
  engine::ArtShape art{.width = 160, .height = 128, .layers = {}};
  for (const float side : {-1.0f, 1.0f}) {
    art.layers.push_back(RoundedRectLayer{.rect = {80 + side * 60 - 9, 70, 18, 40},
                                          .corner_radius = 5,
                                          .top = Shade(armour, 0.9f),
                                          .bottom = Shade(armour, 0.5f)});
  }
  art.layers.push_back(PolygonLayer{.points = {{10, 64}, {40, 30}, {120, 30}, {150, 64}, {120, 96}, {40, 96}},
                                    .top = Shade(armour, 1.3f),
                                    .bottom = Shade(armour, 0.5f),
                                    .colors = {}});
  art.layers.push_back(StrokeLayer{.points = {{10, 64}, {40, 30}, {120, 30}, {150, 64}, {120, 96}, {40, 96}},
                                   .width = 4,
                                   .color = Shade(armour, 0.35f),
                                   .closed = true});
  art.layers.push_back(CircleLayer{.centre = {80, 62},
                                   .radius = 22,
                                   .inner = {255, 250, 200, 255},
                                   .outer = {255, 40, 40, 255},
                                   .inner_radius = 0,
                                   .segments = 0});
  art.layers.push_back(CircleLayer{.centre = {80, 62},
                                   .radius = 8,
                                   .inner = {30, 0, 0, 255},
                                   .outer = {60, 0, 0, 255},
                                   .inner_radius = 0,
                                   .segments = 0});
  return art;
}

// A bullet: a glowing capsule whose colour climbs through the levels; every fifth level a rocket.
engine::ArtShape Bullet(int level) {
  const Color core = Hue(static_cast<float>(level - 1) / 30.0f);
  engine::ArtShape art{.width = 24, .height = 56, .layers = {}};
  if (level % 5 == 0) {
    art.layers.push_back(PolygonLayer{.points = {{12, 0}, {20, 14}, {20, 44}, {4, 44}, {4, 14}},
                                      .top = {240, 240, 250, 255},
                                      .bottom = {140, 140, 160, 255},
                                      .colors = {}});
    art.layers.push_back(
        PolygonLayer{.points = {{4, 36}, {0, 50}, {4, 46}}, .top = core, .bottom = core, .colors = {}});
    art.layers.push_back(
        PolygonLayer{.points = {{20, 36}, {24, 50}, {20, 46}}, .top = core, .bottom = core, .colors = {}});
    art.layers.push_back(CircleLayer{.centre = {12, 50},
                                     .radius = 6,
                                     .inner = {255, 250, 200, 255},
                                     .outer = {255, 120, 20, 0},
                                     .inner_radius = 0,
                                     .segments = 0});
    return art;
  }
  art.layers.push_back(RoundedRectLayer{
      .rect = {3, 4, 18, 48}, .corner_radius = 9, .top = Shade(core, 0.9f), .bottom = {core.r, core.g, core.b, 0}});
  art.layers.push_back(RoundedRectLayer{
      .rect = {7, 6, 10, 30}, .corner_radius = 5, .top = {255, 255, 255, 255}, .bottom = Shade(core, 1.2f)});
  return art;
}

engine::ArtShape Glow(Color inner, Color outer, int size) {
  engine::ArtShape art{.width = size, .height = size, .layers = {}};
  const float half = static_cast<float>(size) / 2.0f;
  art.layers.push_back(CircleLayer{
      .centre = {half, half}, .radius = half - 1, .inner = inner, .outer = outer, .inner_radius = 0, .segments = 0});
  return art;
}

}  // namespace

std::string EnemyArtName(PoolEnums::PoolId pool) { return "enemy_" + std::string(PoolEnums::GetName(pool)); }

std::string BulletArtName(int level) { return LevelArtName("bullet_", level); }

void RegisterCombatArt(engine::ArtCache& art) {
  using PoolId = PoolEnums::PoolId;
  int virus = 0;
  int rock = 0;
  int trap = 0;
  int boss = 0;
  constexpr Color bossArmour[] = {{120, 60, 170, 255}, {180, 50, 50, 255}};
  for (const PoolId pool : EnemyDataGroup::SpawnedPools()) {
    switch (*EnemyEnums::KindOfPool(pool)) {
      case EnemyEnums::EnemyId::Virus:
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
        art.Register(EnemyArtName(pool), Boss(bossArmour[boss++ % 2]));
        break;
    }
  }
  for (int level = 1; level <= 30; ++level) art.Register(BulletArtName(level), Bullet(level));
  art.Register(CombatArt::MuzzleFlash, engine::SampleStar({255, 255, 220, 255}, {255, 170, 40, 255}, 6, 48));
  art.Register(CombatArt::HitSpark, engine::SampleStar({255, 255, 255, 255}, {120, 220, 255, 255}, 5, 48));
  art.Register(CombatArt::VirusBurst, Glow({200, 255, 160, 230}, {60, 200, 60, 0}, 96));
  art.Register(CombatArt::RocketBlast, engine::SampleStar({255, 250, 210, 255}, {255, 90, 30, 255}, 12, 128));
}
