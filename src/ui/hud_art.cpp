/*
 * Draws the HUD's art in code and files it in the art cache by name. Each shape function returns
 * an ArtShape: a texel size and a list of layers, where a later layer covers an earlier one, so
 * the order of the push_back calls is part of the picture. Coordinates start at the top left with
 * y running down. RegisterHudArt builds the shapes, registers them and then hands over to
 * RegisterHudButtonArt for the buttons and icons.
 */
#include "ui/hud_art.h"

#include <algorithm>

#include "engine/render/art_cache.h"
#include "ui/hud_art_icons.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using engine::Color;
using namespace hud_art_shapes;

// Opaque: the field runs on under the strips, and enemies coming in must not show through.
constexpr Color Night{14, 22, 48, 255};
// Upper end of the strips' gradient; opaque for the same reason as Night.
constexpr Color NightTop{30, 46, 92, 255};
constexpr Color HudGold{255, 196, 40, 255};

// The second layer is a faint gloss inset by 3 texels, fading from alpha 28 to nothing within the
// top 13 rows.
ArtShape BarShape(int width, int height) {
  const auto w = static_cast<float>(width);
  ArtShape shape{.width = width, .height = height, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, w, static_cast<float>(height)}, 16, NightTop, Night));
  shape.layers.push_back(Rounded({3, 3, w - 6, 10}, 6, {255, 255, 255, 28}, {255, 255, 255, 0}));
  return shape;
}

ArtShape PlateShape(int width, int height) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // Half the height caps the radius, so a plate lower than 40 texels becomes a pill. At heights 48
  // and 44 the cap is 24 and 22, so both registered plates get 20.
  const float radius = std::min(20.0f, h * 0.5f);
  ArtShape shape{.width = width, .height = height, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, w, h}, radius, {120, 150, 220, 255}, {60, 80, 150, 255}));
  // Inset by 3 with a radius 3 smaller, which keeps the lighter rim equally wide around the
  // corners.
  shape.layers.push_back(Rounded({3, 3, w - 6, h - 6}, radius - 3, {10, 16, 40, 255}, {26, 36, 78, 255}));
  return shape;
}

// The corner radius of 26 equals hud_art::PanelBorder, so the round corners lie wholly in the part
// that 9-slicing leaves unstretched. Change the two together. The inner card leaves a 5-texel gold
// rim.
ArtShape PanelShape() {
  ArtShape shape{.width = 96, .height = 96, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, 96, 96}, 26, HudGold, {200, 120, 20, 255}));
  shape.layers.push_back(Rounded({5, 5, 86, 86}, 22, {40, 52, 110, 250}, {16, 22, 54, 250}));
  return shape;
}

ArtShape RibbonShape() {
  ArtShape shape{.width = 256, .height = 72, .layers = {}};
  const Color tail{150, 20, 40, 255};
  // Folded tails behind the band, notched at their outer ends.
  shape.layers.push_back(Polygon({{0, 18}, {44, 18}, {44, 70}, {0, 70}, {14, 44}}, Shade(tail, 1.1f), tail));
  // Mirror of the left tail, each x becoming 256 - x: the notch at 14 lands on 242.
  shape.layers.push_back(Polygon({{256, 18}, {212, 18}, {212, 70}, {256, 70}, {242, 44}}, Shade(tail, 1.1f), tail));
  // The band spans x 24 to 232 and so covers the inner 20 texels of each tail, which makes the
  // tails look folded behind it.
  shape.layers.push_back(Rounded({24, 2, 208, 56}, 10, {240, 70, 80, 255}, {190, 30, 50, 255}));
  shape.layers.push_back(Rounded({32, 6, 192, 14}, 6, {255, 255, 255, 60}, {255, 255, 255, 0}));
  return shape;
}

ArtShape CoinShape() {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  shape.layers.push_back(Disc({32, 32}, 31, {255, 236, 120, 255}, {214, 140, 16, 255}));
  shape.layers.push_back(Ring({32, 32}, 31, 28, {160, 96, 10, 255}));
  shape.layers.push_back(Ring({32, 32}, 21, 18, {200, 130, 20, 255}));
  // The star's tips reach 12 texels from the centre, well inside the inner ring, whose hole has
  // radius 18.
  shape.layers.push_back(Polygon(StarPoints({32, 32}, 12, 5, 5), {255, 250, 200, 255}, {240, 190, 60, 255}));
  return shape;
}

// The facets share corners with the five-point outline and with the line at y 24. Moving one of
// these points means moving it in each layer that repeats it, or gaps open between facet and edge.
ArtShape DiamondShape() {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  const Color deep{20, 110, 210, 255};
  const Color light{150, 240, 255, 255};
  shape.layers.push_back(Polygon({{14, 10}, {50, 10}, {62, 24}, {32, 60}, {2, 24}}, light, deep));
  shape.layers.push_back(Polygon({{14, 10}, {24, 24}, {2, 24}}, engine::kWhite, light));
  shape.layers.push_back(Polygon({{24, 24}, {40, 24}, {32, 60}}, {120, 220, 255, 255}, {40, 140, 230, 255}));
  // Traces the same five points as the first layer, closed by the last argument, and comes after
  // the facets so that they don't cover it.
  shape.layers.push_back(Stroke({{14, 10}, {50, 10}, {62, 24}, {32, 60}, {2, 24}}, 2.5f, {10, 60, 140, 255}, true));
  shape.layers.push_back(Stroke({{2, 24}, {62, 24}}, 1.5f, {230, 250, 255, 200}));
  return shape;
}

// The top and bottom caps come after the red body because they overlap its ends: the body starts
// at y 8 and the top cap runs from 4 to 12. The pale strip comes last, so it shines over the
// zigzag too.
ArtShape CocaShape() {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  shape.layers.push_back(Rounded({14, 8, 36, 52}, 8, {250, 70, 60, 255}, {170, 20, 30, 255}));
  shape.layers.push_back(Rounded({16, 4, 32, 8}, 4, {235, 235, 245, 255}, {150, 150, 165, 255}));
  shape.layers.push_back(Rounded({16, 56, 32, 6}, 3, {200, 200, 215, 255}, {130, 130, 145, 255}));
  shape.layers.push_back(Stroke({{16, 36}, {24, 30}, {32, 36}, {40, 30}, {48, 36}}, 4, engine::kWhite));
  shape.layers.push_back(Rounded({19, 12, 5, 40}, 2.5f, {255, 255, 255, 90}, {255, 255, 255, 20}));
  return shape;
}

// Both white bars are 26 by 6 and centred on (24, 24): 11 + 13 and 21 + 3.
ArtShape PlusShape() {
  ArtShape shape{.width = 48, .height = 48, .layers = {}};
  shape.layers.push_back(Disc({24, 24}, 23, {120, 230, 100, 255}, {40, 150, 40, 255}));
  shape.layers.push_back(Ring({24, 24}, 23, 20.5f, {20, 90, 20, 255}));
  shape.layers.push_back(Rounded({21, 11, 6, 26}, 3, engine::kWhite, engine::kWhite));
  shape.layers.push_back(Rounded({11, 21, 26, 6}, 3, engine::kWhite, engine::kWhite));
  return shape;
}

// The blue disc's radius of 34 stays below the star's inner radius of 36, so at least 2 texels of
// gold show even in the notches.
ArtShape LevelBadgeShape() {
  ArtShape shape{.width = 96, .height = 96, .layers = {}};
  shape.layers.push_back(Polygon(StarPoints({48, 48}, 47, 36, 12), {255, 220, 90, 255}, {210, 130, 20, 255}));
  shape.layers.push_back(Disc({48, 48}, 34, {90, 160, 255, 255}, {30, 70, 190, 255}));
  shape.layers.push_back(Ring({48, 48}, 34, 31, {20, 40, 120, 255}));
  // The gloss sits 14 above the centre with radius 18, reaching 32 from it, so it doesn't spill
  // over the disc's edge at 34.
  shape.layers.push_back(Disc({48, 34}, 18, {255, 255, 255, 70}, {255, 255, 255, 0}));
  return shape;
}

ArtShape BarBackShape() {
  ArtShape shape{.width = 128, .height = 24, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, 128, 24}, 12, {4, 8, 24, 255}, {30, 40, 70, 255}));
  return shape;
}

// Same size as BarBackShape but inset by 2, with radius 10 against 12, so the groove shows as an
// even rim when both are drawn at one size. The colours are parameters because two fills share the
// shape.
ArtShape BarFillShape(Color top, Color bottom) {
  ArtShape shape{.width = 128, .height = 24, .layers = {}};
  shape.layers.push_back(Rounded({2, 2, 124, 20}, 10, top, bottom));
  shape.layers.push_back(Rounded({6, 4, 116, 6}, 3, {255, 255, 255, 110}, {255, 255, 255, 30}));
  return shape;
}

// Built from back to front: body, lid, ribbons, bow. The lid spans x 2 to 126 over a body from 6
// to 122, an overhang of 4 on each side, and the upright ribbon follows both so that it crosses
// the two.
ArtShape TapBoxShape() {
  ArtShape shape{.width = 128, .height = 128, .layers = {}};
  const Color wood{200, 120, 50, 255};
  shape.layers.push_back(Rounded({6, 30, 116, 92}, 14, Shade(wood, 1.15f), Shade(wood, 0.7f)));
  shape.layers.push_back(Rounded({2, 14, 124, 34}, 12, {255, 200, 90, 255}, {220, 140, 40, 255}));
  shape.layers.push_back(Rounded({54, 14, 20, 108}, 6, {250, 70, 90, 255}, {180, 20, 50, 255}));
  shape.layers.push_back(Rounded({6, 62, 116, 12}, 5, {250, 70, 90, 255}, {190, 30, 60, 255}));
  // The bow on the lid.
  shape.layers.push_back(Polygon({{64, 16}, {36, 2}, {34, 22}}, {255, 120, 140, 255}, {200, 40, 70, 255}));
  shape.layers.push_back(Polygon({{64, 16}, {92, 2}, {94, 22}}, {255, 120, 140, 255}, {200, 40, 70, 255}));
  shape.layers.push_back(Disc({64, 16}, 7, {255, 150, 160, 255}, {210, 50, 80, 255}));
  // Marks the lid's lower edge, at 14 + 34 = 48.
  shape.layers.push_back(Stroke({{10, 48}, {118, 48}}, 2, {120, 60, 20, 180}));
  return shape;
}

ArtShape NoticeShape() {
  ArtShape shape{.width = 32, .height = 32, .layers = {}};
  shape.layers.push_back(Disc({16, 16}, 15, {255, 90, 80, 255}, {200, 20, 30, 255}));
  shape.layers.push_back(Ring({16, 16}, 15, 13, engine::kWhite));
  // The bar ends at y 19 and the dot below starts at 21.5, which keeps the two apart at this small
  // size.
  shape.layers.push_back(Rounded({14, 6, 4, 13}, 2, engine::kWhite, engine::kWhite));
  shape.layers.push_back(Disc({16, 24}, 2.5f, engine::kWhite, engine::kWhite));
  return shape;
}

ArtShape LockShape() {
  ArtShape shape{.width = 40, .height = 40, .layers = {}};
  // Drawn before the body: the shackle's legs end at y 20, under the body's top edge at 18, so
  // their ends are hidden.
  shape.layers.push_back(Stroke({{12, 20}, {12, 12}, {16, 6}, {24, 6}, {28, 12}, {28, 20}}, 5, {90, 90, 110, 255}));
  shape.layers.push_back(Rounded({6, 18, 28, 20}, 5, {255, 214, 80, 255}, {200, 130, 20, 255}));
  shape.layers.push_back(Disc({20, 26}, 3.5f, {70, 40, 10, 255}, {70, 40, 10, 255}));
  shape.layers.push_back(Rounded({18.5f, 27, 3, 6}, 1.5f, {70, 40, 10, 255}, {70, 40, 10, 255}));
  return shape;
}

// The radius of 14 is half the height, giving a pill. The dots mirror each other around x 32, at
// distances of 16 and 22, two on each side of the clock.
ArtShape SoonShape() {
  ArtShape shape{.width = 64, .height = 28, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, 64, 28}, 14, {110, 115, 130, 255}, {70, 74, 88, 255}));
  shape.layers.push_back(Disc({32, 14}, 10, engine::kWhite, {220, 220, 230, 255}));
  shape.layers.push_back(Ring({32, 14}, 10, 8.5f, {50, 54, 66, 255}));
  shape.layers.push_back(Stroke({{32, 14}, {32, 8}}, 2, {50, 54, 66, 255}));
  shape.layers.push_back(Stroke({{32, 14}, {36, 16}}, 2, {50, 54, 66, 255}));
  // Three dots either side: it is on its way.
  for (const float x : {10.0f, 16.0f, 48.0f, 54.0f})
    shape.layers.push_back(Disc({x, 14}, 2, engine::kWhite, engine::kWhite));
  return shape;
}

// Both ends are white, so the fade changes opacity and not hue. Radius 63 leaves a clear texel at
// each edge.
ArtShape GlowShape() {
  ArtShape shape{.width = 128, .height = 128, .layers = {}};
  shape.layers.push_back(Disc({64, 64}, 63, {255, 255, 255, 220}, {255, 255, 255, 0}));
  return shape;
}

// An inner radius of 7 against 31 makes four thin spikes: up, right, down and left. The fading
// disc of radius 12 covers the notches between them and softens the middle.
ArtShape SparkleShape() {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  shape.layers.push_back(Polygon(StarPoints({32, 32}, 31, 7, 4), engine::kWhite, {255, 255, 255, 200}));
  shape.layers.push_back(Disc({32, 32}, 12, engine::kWhite, {255, 255, 255, 0}));
  return shape;
}

}  // namespace

// A 9-sliced plate can be small, while CoinPlate gets a shape of its own at the full 168 by 44
// because it isn't stretched.
void RegisterHudArt(engine::ArtCache& art) {
  art.Register(hud_art::TopBar, BarShape(556, 104));
  art.Register(hud_art::BottomBar, BarShape(556, 94));
  art.Register(hud_art::Plate, PlateShape(64, 48));
  art.Register(hud_art::CoinPlate, PlateShape(168, 44));
  art.Register(hud_art::Panel, PanelShape());
  art.Register(hud_art::Ribbon, RibbonShape());
  art.Register(hud_art::Coin, CoinShape());
  art.Register(hud_art::Diamond, DiamondShape());
  art.Register(hud_art::Coca, CocaShape());
  art.Register(hud_art::Plus, PlusShape());
  art.Register(hud_art::LevelBadge, LevelBadgeShape());
  art.Register(hud_art::BarBack, BarBackShape());
  art.Register(hud_art::BarFill, BarFillShape({130, 240, 90, 255}, {40, 170, 50, 255}));
  art.Register(hud_art::TimerFill, BarFillShape({255, 210, 90, 255}, {230, 120, 30, 255}));
  art.Register(hud_art::TapBox, TapBoxShape());
  art.Register(hud_art::Notice, NoticeShape());
  art.Register(hud_art::Lock, LockShape());
  art.Register(hud_art::Soon, SoonShape());
  art.Register(hud_art::Glow, GlowShape());
  art.Register(hud_art::Sparkle, SparkleShape());
  RegisterHudButtonArt(art);
}
