/*
 * Draws the equipment pictures in code, as stacks of vector layers, and registers each under its
 * name from equipment_art. Each builder starts an empty shape and pushes layers from back to
 * front, so the order of the pushes is part of the picture. RegisterEquipmentArt runs the builders
 * once and hands the finished shapes to the cache.
 */
#include "equipment/equipment_art.h"

#include <utility>
#include <vector>

#include "engine/render/art_cache.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using engine::Color;
using engine::PointF;
using namespace hud_art_shapes;

constexpr Color EquipmentGold{255, 226, 110, 255};
constexpr Color EquipmentDeepGold{222, 150, 30, 255};
constexpr Color Red{255, 110, 100, 255};
constexpr Color DeepRed{196, 36, 44, 255};

void DrawCoin(ArtShape& shape, PointF centre, float radius) {
  // The ink disc is wider by InkWidth and lies beneath, so what shows of it is an even rim around
  // the gold.
  shape.layers.push_back(Disc(centre, radius + InkWidth, Ink, Ink));
  shape.layers.push_back(Disc(centre, radius, EquipmentGold, EquipmentDeepGold));
  // The pale ring scales with the coin: at radius 18 it runs from 9.9 to 12.6.
  shape.layers.push_back(Ring(centre, radius * 0.7f, radius * 0.55f, {255, 246, 200, 255}));
}

// A price tag with a percent sign: the two discounts, in their own colours.
ArtShape TagIcon(Color top, Color bottom) {
  ArtShape shape = Icon();
  Outlined(shape, {{6, 30}, {28, 8}, {56, 8}, {56, 36}, {34, 58}}, top, bottom);
  shape.layers.push_back(Disc({46, 18}, 5, Ink, Ink));
  // The slanted stroke and a dot on either side of it form the percent sign.
  InkedStroke(shape, {{24, 44}, {40, 26}}, 4, engine::kWhite);
  shape.layers.push_back(Disc({25, 29}, 4, engine::kWhite, engine::kWhite));
  shape.layers.push_back(Disc({39, 42}, 4, engine::kWhite, engine::kWhite));
  return shape;
}

ArtShape EarnCoinsIcon() {
  ArtShape shape = Icon();
  DrawCoin(shape, {26, 38}, 18);
  // The arrow comes after the coin because the two overlap: the coin reaches x 44 and the arrow
  // starts at x 34.
  Outlined(shape, {{48, 4}, {62, 20}, {53, 20}, {53, 40}, {43, 40}, {43, 20}, {34, 20}}, {160, 255, 120, 255},
           {40, 170, 60, 255});
  return shape;
}

ArtShape MultiRewardIcon() {
  ArtShape shape = Icon();
  std::vector<PointF> star = StarPoints({32, 33}, 29, 13, 5);
  // The outline takes a copy of the points before the fill moves them away; swapped, the stroke
  // would get an emptied list. The fill then covers the inner half of the stroke, leaving about
  // InkWidth of ink outside.
  shape.layers.push_back(Stroke(star, InkWidth * 2, Ink, true));
  shape.layers.push_back(Polygon(std::move(star), {255, 240, 140, 255}, EquipmentDeepGold));
  InkedStroke(shape, {{24, 28}, {40, 44}}, 4, engine::kWhite);
  InkedStroke(shape, {{40, 28}, {24, 44}}, 4, engine::kWhite);
  return shape;
}

// A burst: a critical hit's flash.
ArtShape CritAmountIcon() {
  ArtShape shape = Icon();
  std::vector<PointF> burst = StarPoints({32, 32}, 30, 14, 8);
  // As with the star, the outline must be pushed before the points are moved into the fill.
  shape.layers.push_back(Stroke(burst, InkWidth * 2, Ink, true));
  shape.layers.push_back(Polygon(std::move(burst), {255, 200, 90, 255}, DeepRed));
  shape.layers.push_back(Disc({32, 32}, 10, {255, 250, 210, 255}, EquipmentGold));
  return shape;
}

// A target: critical hits that land more often.
ArtShape CritRateIcon() {
  ArtShape shape = Icon();
  // The discs shrink from 29 to 6, each hiding the middle of the one before, which leaves an ink
  // rim 3 wide and then bands of 7, 7 and 6 around the centre.
  shape.layers.push_back(Disc({32, 32}, 29, Ink, Ink));
  shape.layers.push_back(Disc({32, 32}, 26, engine::kWhite, {220, 224, 235, 255}));
  shape.layers.push_back(Disc({32, 32}, 19, Red, DeepRed));
  shape.layers.push_back(Disc({32, 32}, 12, engine::kWhite, {220, 224, 235, 255}));
  shape.layers.push_back(Disc({32, 32}, 6, Red, DeepRed));
  return shape;
}

// A bullet pointing up.
ArtShape DamageIcon() {
  ArtShape shape = Icon();
  Outlined(shape, {{32, 3}, {44, 20}, {44, 50}, {20, 50}, {20, 20}}, {255, 236, 170, 255}, {214, 150, 40, 255});
  // The base covers the lower end of the bullet, which reaches y 50. Its ink shows 3 wide at the
  // sides and 2 above and below.
  shape.layers.push_back(Rounded({16, 48, 32, 12}, 3, Ink, Ink));
  shape.layers.push_back(Rounded({19, 50, 26, 8}, 2, {200, 120, 60, 255}, {150, 80, 30, 255}));
  return shape;
}

// A play button: a price paid by watching a video.
ArtShape VideoIcon() {
  ArtShape shape = Icon();
  shape.layers.push_back(Rounded({4, 12, 56, 40}, 10, Ink, Ink));
  // Inset by 3 on each side of the ink plate, from 4 to 7 and from 60 to 57 across.
  shape.layers.push_back(Rounded({7, 15, 50, 34}, 8, Red, DeepRed));
  shape.layers.push_back(Polygon({{26, 22}, {42, 32}, {26, 42}}, engine::kWhite, engine::kWhite));
  return shape;
}

ArtShape IconFrameShape() {
  // The plate has its own 80 by 80 canvas instead of the one from Icon. Radii 39 and 35 leave a
  // gold rim 4 wide and a clear margin of 1.
  ArtShape shape{.width = 80, .height = 80, .layers = {}};
  shape.layers.push_back(Disc({40, 40}, 39, {255, 214, 96, 255}, {214, 134, 26, 255}));
  shape.layers.push_back(Disc({40, 40}, 35, {70, 96, 180, 255}, {30, 40, 96, 255}));
  return shape;
}

}  // namespace

void RegisterEquipmentArt(engine::ArtCache& art) {
  art.Register(equipment_art::EarnCoins, EarnCoinsIcon());
  // Both discounts share the tag's shape, so their colours alone tell them apart: green for
  // buying, blue for upgrading.
  art.Register(equipment_art::DiscountBuy, TagIcon({130, 226, 96, 255}, {36, 150, 58, 255}));
  art.Register(equipment_art::MultiReward, MultiRewardIcon());
  art.Register(equipment_art::DiscountUpgrade, TagIcon({110, 184, 255, 255}, {36, 96, 210, 255}));
  art.Register(equipment_art::CritAmount, CritAmountIcon());
  art.Register(equipment_art::CritRate, CritRateIcon());
  art.Register(equipment_art::Damage, DamageIcon());
  art.Register(equipment_art::VideoPrice, VideoIcon());
  art.Register(equipment_art::IconFrame, IconFrameShape());
}
