/*
 * Draws the house ads' pictures from code: each shape function stacks discs, boxes, strokes and
 * polygons into an ArtShape, and RegisterHouseAdArt enters the shapes in the art cache under their
 * names. Layers are painted in the order they are pushed, so a later one covers an earlier one,
 * and moving a push changes the picture. Coordinates are texels, with y growing downwards. The
 * shape functions share only constants and small helpers, so each can be changed without touching
 * the others.
 */
#include "services/house_ad_art.h"

#include <cmath>
#include <vector>

#include "engine/render/art_cache.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using engine::Color;
using engine::PointF;
using namespace hud_art_shapes;

// The two golds are shared by the title plate, the gift and the banner, so that these match.
constexpr Color AdGold{255, 200, 60, 255};
constexpr Color AdDeepGold{200, 120, 20, 255};
constexpr int BackdropWidth = 270;
constexpr int BackdropHeight = 480;

// A heap of round puffs on a flat base, `width` texels wide with its base at y.
void AddCloud(ArtShape& shape, float x, float y, float width, std::uint8_t alpha) {
  const Color puff{255, 255, 255, alpha};
  const Color shade{220, 232, 250, alpha};
  // Every measure follows from r, so clouds of any width keep one outline. At width 96, r is about
  // 21, the middle puff's radius about 26, and its top lies 2.55 r, about 54 texels, above the
  // base.
  const float r = width * 0.22f;
  shape.layers.push_back(Disc({x + width * 0.30f, y - r * 0.9f}, r, puff, shade));
  shape.layers.push_back(Disc({x + width * 0.55f, y - r * 1.3f}, r * 1.25f, puff, shade));
  shape.layers.push_back(Disc({x + width * 0.78f, y - r * 0.8f}, r * 0.9f, puff, shade));
  // The slab fills the gaps between the puffs and ends exactly at y, which makes the underside
  // flat.
  shape.layers.push_back(Rounded({x + width * 0.08f, y - r * 0.9f, width * 0.86f, r * 0.9f}, r * 0.45f, puff, shade));
}

// A hill line across the whole width: its crest waves around `crest` by `swell` texels.
engine::PolygonLayer Hill(float crest, float swell, float waves, float phase, Color top, Color bottom) {
  // The outline starts in the bottom left corner, follows the crest to the right and ends in the
  // bottom right corner, so the polygon fills all the ground below the crest.
  std::vector<PointF> points{{0, static_cast<float>(BackdropHeight)}};
  constexpr int Steps = 24;
  // Both ends are included, 25 points for 24 steps, so the crest runs from x = 0 to x = 270 and
  // leaves no gap at either edge.
  for (int i = 0; i <= Steps; ++i) {
    const float x = static_cast<float>(BackdropWidth) * static_cast<float>(i) / Steps;
    // `waves` counts full turns across the width and `phase`, in radians, shifts where they begin,
    // so two hills need not rise together. A crest of 408 with a swell of 10 stays between 398 and
    // 418; a positive sine lowers it, as y grows downwards.
    const float turn = waves * 6.2831853f * static_cast<float>(i) / Steps + phase;
    points.push_back({x, crest + swell * std::sin(turn)});
  }
  points.push_back({static_cast<float>(BackdropWidth), static_cast<float>(BackdropHeight)});
  return Polygon(std::move(points), top, bottom);
}

// Painted from far to near: sky, glow, sun, clouds, then the hills, with the nearer hill last so
// that it overlaps the farther one.
ArtShape SkyBackdropShape() {
  ArtShape shape{.width = BackdropWidth, .height = BackdropHeight, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, BackdropWidth, BackdropHeight}, 0, {30, 76, 176, 255}, {150, 208, 255, 255}));
  shape.layers.push_back(Disc({214, 150}, 64, {255, 240, 190, 130}, {255, 240, 190, 0}));
  shape.layers.push_back(Disc({214, 150}, 28, {255, 252, 225, 255}, {255, 210, 110, 255}));
  AddCloud(shape, 14, 150, 96, 235);
  AddCloud(shape, 170, 236, 84, 220);
  AddCloud(shape, 40, 318, 70, 200);
  shape.layers.push_back(Hill(408, 10, 1.5f, 0.4f, {120, 200, 110, 255}, {70, 150, 80, 255}));
  shape.layers.push_back(Hill(438, 8, 2.0f, 2.1f, {70, 160, 70, 255}, {30, 100, 50, 255}));
  return shape;
}

ArtShape SeaBackdropShape() {
  ArtShape shape{.width = BackdropWidth, .height = BackdropHeight, .layers = {}};
  constexpr float Horizon = 262;
  // The sky reaches two texels past the horizon, so the water painted over it leaves no seam.
  shape.layers.push_back(Rounded({0, 0, BackdropWidth, Horizon + 2}, 0, {74, 52, 130, 255}, {255, 168, 104, 255}));
  // Glow and sun are centred on the horizon; the water comes later and hides their lower halves,
  // which makes the sun look half set.
  shape.layers.push_back(Disc({135, Horizon}, 70, {255, 220, 150, 120}, {255, 200, 140, 0}));
  shape.layers.push_back(Disc({135, Horizon}, 40, {255, 236, 170, 255}, {255, 180, 90, 255}));
  AddCloud(shape, 20, 120, 70, 150);
  AddCloud(shape, 176, 84, 80, 130);
  shape.layers.push_back(
      Rounded({0, Horizon, BackdropWidth, BackdropHeight - Horizon}, 0, {40, 104, 166, 255}, {8, 34, 80, 255}));
  // The sun's path on the water, then the swell.
  for (int i = 0; i < 6; ++i) {
    // The strokes run from y = 272 to y = 352 and each is 8 texels shorter than the one before: 60
    // for the first, 20 for the last.
    const float y = Horizon + 10 + static_cast<float>(i) * 16;
    const float half = 30 - static_cast<float>(i) * 4;
    shape.layers.push_back(Stroke({{135 - half, y}, {135 + half, y}}, 3, {255, 210, 140, 180}));
  }
  for (int i = 0; i < 7; ++i) {
    const float y = Horizon + 40 + static_cast<float>(i) * 26;
    // Rows start at 20 and 150 in turn, so the ripples do not stack in one column; the last row
    // lies at y = 458, still inside the picture.
    const float x = i % 2 == 0 ? 20.0f : 150.0f;
    shape.layers.push_back(Stroke({{x, y}, {x + 26, y - 4}, {x + 52, y}, {x + 78, y - 4}}, 2.5f, {120, 180, 230, 150}));
  }
  return shape;
}

ArtShape ShipShape() {
  ArtShape shape{.width = 128, .height = 96, .layers = {}};
  shape.layers.push_back(Disc({92, 12}, 9, {230, 230, 235, 170}, {200, 200, 210, 120}));
  shape.layers.push_back(Disc({104, 6}, 6, {230, 230, 235, 140}, {200, 200, 210, 90}));
  shape.layers.push_back(Rounded({80, 16, 15, 32}, 3, {255, 196, 50, 255}, {214, 132, 20, 255}));
  shape.layers.push_back(Rounded({80, 16, 15, 6}, 2, {40, 40, 50, 255}, {40, 40, 50, 255}));
  shape.layers.push_back(Rounded({44, 20, 28, 14}, 3, {250, 250, 255, 255}, {210, 215, 230, 255}));
  shape.layers.push_back(Rounded({30, 32, 50, 22}, 4, {250, 250, 255, 255}, {200, 206, 222, 255}));
  for (int i = 0; i < 3; ++i) {
    // The windows start at 36, 50 and 64 and the last ends at 73, inside the cabin, which spans 30
    // to 80.
    const float x = 36 + static_cast<float>(i) * 14;
    shape.layers.push_back(Rounded({x, 37, 9, 8}, 2, {60, 120, 190, 255}, {30, 70, 130, 255}));
  }
  // The cabin ends at y = 54, two texels below the hull's upper edge, so the hull has to be
  // painted after it to hide the join.
  shape.layers.push_back(Polygon({{4, 52}, {124, 52}, {110, 82}, {18, 82}}, {220, 60, 56, 255}, {130, 20, 30, 255}));
  shape.layers.push_back(Stroke({{6, 54}, {122, 54}}, 3, engine::kWhite));
  shape.layers.push_back(Stroke({{14, 82}, {114, 82}}, 3, {90, 160, 220, 220}));
  return shape;
}

ArtShape TitlePlateShape() {
  ArtShape shape{.width = 96, .height = 96, .layers = {}};
  // The corner radius equals TitlePlateBorder, so 9-slicing keeps the round corners unstretched;
  // change the two together.
  shape.layers.push_back(Rounded({0, 0, 96, 96}, 28, AdGold, AdDeepGold));
  shape.layers.push_back(Rounded({5, 5, 86, 86}, 24, {24, 40, 96, 235}, {12, 20, 52, 235}));
  shape.layers.push_back(Rounded({10, 8, 76, 18}, 9, {255, 255, 255, 40}, {255, 255, 255, 0}));
  return shape;
}

ArtShape PillShape() {
  ArtShape shape{.width = 64, .height = 44, .layers = {}};
  // The radius is half the height, so both ends are half circles.
  shape.layers.push_back(Rounded({0, 0, 64, 44}, 22, {0, 0, 0, 170}, {0, 0, 0, 190}));
  return shape;
}

ArtShape TagShape() {
  ArtShape shape{.width = 48, .height = 28, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, 48, 28}, 14, {0, 0, 0, 190}, {0, 0, 0, 190}));
  return shape;
}

ArtShape ButtonFaceShape() {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  // A radius of 31 in a 64-texel square leaves one texel free all round, so the edge is not cut
  // off.
  shape.layers.push_back(Disc({32, 32}, 31, {30, 30, 40, 210}, {0, 0, 0, 210}));
  shape.layers.push_back(Ring({32, 32}, 31, 28, {255, 255, 255, 230}));
  return shape;
}

// The glyphs have the same 64 x 64 size as the button face because the overlay draws face and
// glyph at one centre and one size; the empty margin is what keeps the mark inside the ring.
ArtShape SkipGlyphShape() {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  shape.layers.push_back(Polygon({{16, 18}, {31, 32}, {16, 46}}, engine::kWhite, engine::kWhite));
  shape.layers.push_back(Polygon({{30, 18}, {45, 32}, {30, 46}}, engine::kWhite, engine::kWhite));
  shape.layers.push_back(Rounded({45, 18, 5, 28}, 1.5f, engine::kWhite, engine::kWhite));
  return shape;
}

ArtShape CloseGlyphShape() {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  shape.layers.push_back(Stroke({{20, 20}, {44, 44}}, 6, engine::kWhite));
  shape.layers.push_back(Stroke({{44, 20}, {20, 44}}, 6, engine::kWhite));
  return shape;
}

// The bow's rings come first so that the lid covers their lower ends; the ribbon comes last and
// runs from the lid's top at 22 to the box's bottom at 58.
ArtShape GiftShape() {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  const Color red{236, 64, 80, 255};
  const Color darkRed{160, 24, 48, 255};
  shape.layers.push_back(Ring({24, 16}, 10, 5, AdGold));
  shape.layers.push_back(Ring({40, 16}, 10, 5, AdGold));
  shape.layers.push_back(Rounded({10, 30, 44, 28}, 4, red, darkRed));
  shape.layers.push_back(Rounded({6, 22, 52, 11}, 4, Shade(red, 1.15f), red));
  shape.layers.push_back(Rounded({28, 22, 8, 36}, 1, AdGold, AdDeepGold));
  return shape;
}

ArtShape BannerShape() {
  ArtShape shape{.width = 320, .height = 50, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, 320, 50}, 10, AdGold, AdDeepGold));
  // Inset by two texels on each side, so the gold below shows as a thin frame.
  shape.layers.push_back(Rounded({2, 2, 316, 46}, 8, {44, 100, 200, 255}, {20, 50, 130, 255}));
  shape.layers.push_back(Rounded({6, 4, 308, 12}, 6, {255, 255, 255, 50}, {255, 255, 255, 0}));
  return shape;
}

}  // namespace

// The names are the only link between these shapes and the overlay, so a new picture needs both a
// name in house_ad_art and a line here.
void RegisterHouseAdArt(engine::ArtCache& art) {
  using namespace house_ad_art;
  art.Register(SkyBackdrop, SkyBackdropShape());
  art.Register(SeaBackdrop, SeaBackdropShape());
  art.Register(Ship, ShipShape());
  art.Register(TitlePlate, TitlePlateShape());
  art.Register(Pill, PillShape());
  art.Register(Tag, TagShape());
  art.Register(ButtonFace, ButtonFaceShape());
  art.Register(SkipGlyph, SkipGlyphShape());
  art.Register(CloseGlyph, CloseGlyphShape());
  art.Register(Gift, GiftShape());
  art.Register(Banner, BannerShape());
}
