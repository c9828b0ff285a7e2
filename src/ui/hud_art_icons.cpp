/*
 * Draws the round button faces and the icons that go on them, as layered shapes painted from back
 * to front. Faces and icons are registered under separate names, so a face can carry different
 * icons. An icon starts from the empty 64 by 64 Icon() and gets its dark edge either from Outlined
 * or from an Ink shape laid under a smaller coloured one.
 */
#include "ui/hud_art_icons.h"

#include "engine/render/art_cache.h"
#include "ui/hud_art.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using engine::Color;
using namespace hud_art_shapes;

// The face covers y 6 to 86, the dark rim 2 to 90 and the shadow 6 to 94, so 4 texels of rim and
// then 4 of shadow show below the face. The rim's colours come from bottom, so a new button needs
// just two colours.
ArtShape ButtonShape(Color top, Color bottom) {
  ArtShape shape{.width = 96, .height = 96, .layers = {}};
  shape.layers.push_back(Rounded({2, 6, 92, 88}, 44, {0, 0, 0, 90}, {0, 0, 0, 90}));
  shape.layers.push_back(Rounded({2, 2, 92, 88}, 44, Shade(bottom, 0.55f), Shade(bottom, 0.45f)));
  shape.layers.push_back(Rounded({6, 6, 84, 80}, 40, top, bottom));
  shape.layers.push_back(Rounded({20, 10, 56, 26}, 13, {255, 255, 255, 110}, {255, 255, 255, 0}));
  return shape;
}

ArtShape ShopIcon() {
  ArtShape shape = Icon();
  shape.layers.push_back(Stroke({{22, 26}, {22, 16}, {27, 9}, {37, 9}, {42, 16}, {42, 26}}, 9, Ink));
  // Same path as the ink stroke, 4 wide over 9, which leaves 2.5 texels of ink on each side. The
  // handle's ends at y 26 vanish behind the bag, drawn next from y 20.
  shape.layers.push_back(Stroke({{22, 26}, {22, 16}, {27, 9}, {37, 9}, {42, 16}, {42, 26}}, 4, {255, 240, 200, 255}));
  shape.layers.push_back(Rounded({8, 20, 48, 40}, 8, Ink, Ink));
  shape.layers.push_back(Rounded({11, 23, 42, 34}, 6, {255, 214, 90, 255}, {235, 140, 30, 255}));
  shape.layers.push_back(Disc({32, 40}, 8, engine::kWhite, {255, 240, 200, 255}));
  return shape;
}

ArtShape UpgradeIcon() {
  ArtShape shape = Icon();
  // The arrow is symmetrical around x 32. Outlined strokes 6 texels wide and the fill covers the
  // inner half, so 3 remain visible.
  Outlined(shape, {{32, 5}, {58, 31}, {43, 31}, {43, 58}, {21, 58}, {21, 31}, {6, 31}}, {160, 255, 120, 255},
           {40, 170, 60, 255});
  return shape;
}

ArtShape SpeedUpIcon() {
  ArtShape shape = Icon();
  // The bolt runs from y 3 to 61, so with 3 texels of ink it takes up the icon's whole height.
  Outlined(shape, {{40, 3}, {12, 36}, {29, 36}, {22, 61}, {53, 24}, {35, 24}, {45, 3}}, {255, 250, 150, 255},
           {250, 170, 20, 255});
  return shape;
}

// Flame and fins come before the hull, which hides where they join: the flame starts at y 44 and
// the hull ends at 46, and the fins' inner corners at x 20 and 44 lie within its 19 to 45.
ArtShape BoostIcon() {
  ArtShape shape = Icon();
  Outlined(shape, {{22, 44}, {42, 44}, {32, 62}}, {255, 230, 90, 255}, {255, 90, 30, 255});
  Outlined(shape, {{20, 28}, {7, 48}, {20, 44}}, {255, 100, 100, 255}, {190, 30, 40, 255});
  Outlined(shape, {{44, 28}, {57, 48}, {44, 44}}, {255, 100, 100, 255}, {190, 30, 40, 255});
  Outlined(shape, {{32, 3}, {45, 18}, {45, 46}, {19, 46}, {19, 18}}, engine::kWhite, {190, 200, 215, 255});
  shape.layers.push_back(Disc({32, 23}, 6, {200, 240, 255, 255}, {40, 120, 200, 255}));
  return shape;
}

ArtShape MoreCashIcon() {
  ArtShape shape = Icon();
  shape.layers.push_back(Rounded({4, 12, 46, 28}, 5, Ink, Ink));
  shape.layers.push_back(Rounded({7, 15, 40, 22}, 3, {150, 230, 130, 255}, {60, 160, 70, 255}));
  // The front note repeats the back one, moved by 10 and 12. Its ink also separates the two where
  // they overlap.
  shape.layers.push_back(Rounded({14, 24, 46, 28}, 5, Ink, Ink));
  shape.layers.push_back(Rounded({17, 27, 40, 22}, 3, {170, 245, 150, 255}, {70, 180, 80, 255}));
  shape.layers.push_back(Disc({37, 38}, 7, {255, 240, 150, 255}, {220, 160, 30, 255}));
  shape.layers.push_back(Ring({37, 38}, 7, 5.5f, Ink));
  return shape;
}

ArtShape WheelIcon() {
  ArtShape shape = Icon();
  shape.layers.push_back(Disc({32, 34}, 29, Ink, Ink));
  // Eight slices, an even number, so the last differs in colour from the first beside it; an odd
  // number would put two equal colours together. Radius 26 on the ink disc of 29 leaves a 3-texel
  // edge.
  for (engine::ShapeLayer& wedge : Wedges({32, 34}, 26, 8, {250, 80, 90, 255}, {255, 220, 90, 255}))
    shape.layers.push_back(std::move(wedge));
  shape.layers.push_back(Disc({32, 34}, 7, engine::kWhite, {200, 200, 210, 255}));
  shape.layers.push_back(Ring({32, 34}, 7, 5, Ink));
  // The pointer comes last because its tip at y 14 reaches 6 texels into the wheel, whose wedges
  // start at y 8.
  Outlined(shape, {{25, 2}, {39, 2}, {32, 14}}, engine::kWhite, {210, 210, 220, 255});
  return shape;
}

ArtShape MissionIconShape() {
  ArtShape shape = Icon();
  shape.layers.push_back(Rounded({9, 8, 46, 54}, 7, Ink, Ink));
  shape.layers.push_back(Rounded({12, 11, 40, 48}, 5, {255, 250, 235, 255}, {225, 215, 190, 255}));
  shape.layers.push_back(Rounded({21, 3, 22, 12}, 4, Ink, Ink));
  shape.layers.push_back(Rounded({24, 5, 16, 8}, 3, {190, 195, 210, 255}, {130, 135, 150, 255}));
  // The tick has no ink edge; it stands out against the pale sheet by its colour and its width of
  // 7.
  shape.layers.push_back(Stroke({{19, 35}, {28, 44}, {45, 24}}, 7, {40, 170, 60, 255}));
  return shape;
}

ArtShape RewardIconShape() {
  ArtShape shape = Icon();
  const Color bow{255, 214, 80, 255};
  // The bow's loops go first so that the lid, whose ink starts at y 16, covers their lower edge at
  // 18.
  Outlined(shape, {{32, 18}, {14, 4}, {12, 18}}, bow, {220, 150, 30, 255});
  Outlined(shape, {{32, 18}, {50, 4}, {52, 18}}, bow, {220, 150, 30, 255});
  shape.layers.push_back(Rounded({6, 24, 52, 38}, 6, Ink, Ink));
  shape.layers.push_back(Rounded({9, 27, 46, 32}, 4, {190, 110, 255, 255}, {110, 40, 190, 255}));
  shape.layers.push_back(Rounded({3, 16, 58, 14}, 5, Ink, Ink));
  shape.layers.push_back(Rounded({6, 19, 52, 8}, 3, {210, 140, 255, 255}, {140, 60, 210, 255}));
  // Runs from the lid face's top at y 19 to the box face's bottom at 59, crossing the ink line
  // between them.
  shape.layers.push_back(Rounded({28, 19, 8, 40}, 2, bow, {220, 150, 30, 255}));
  return shape;
}

ArtShape SettingsIcon() {
  ArtShape shape = Icon();
  std::vector<engine::PointF> teeth = StarPoints({32, 32}, 29, 21, 8);
  // Strokes a copy of the points; the next line moves them away, so the order matters for more
  // than the drawing. The tips at radius 29 plus 3 of ink just reach the icon's edge at 32.
  shape.layers.push_back(Stroke(teeth, InkWidth * 2, Ink, true));
  shape.layers.push_back(Polygon(std::move(teeth), {240, 244, 250, 255}, {160, 168, 185, 255}));
  shape.layers.push_back(Disc({32, 32}, 20, {235, 240, 248, 255}, {170, 176, 192, 255}));
  shape.layers.push_back(Disc({32, 32}, 9, Ink, Ink));
  return shape;
}

}  // namespace

// The four faces differ only in the two colours passed to ButtonShape.
void RegisterHudButtonArt(engine::ArtCache& art) {
  art.Register(hud_art::ButtonBlue, ButtonShape({110, 190, 255, 255}, {30, 100, 220, 255}));
  art.Register(hud_art::ButtonOrange, ButtonShape({255, 200, 90, 255}, {235, 110, 20, 255}));
  art.Register(hud_art::ButtonGreen, ButtonShape({140, 230, 110, 255}, {40, 150, 60, 255}));
  art.Register(hud_art::ButtonPurple, ButtonShape({200, 140, 255, 255}, {110, 50, 200, 255}));
  art.Register(hud_art::IconShop, ShopIcon());
  art.Register(hud_art::IconUpgrade, UpgradeIcon());
  art.Register(hud_art::IconSpeedUp, SpeedUpIcon());
  art.Register(hud_art::IconBoost, BoostIcon());
  art.Register(hud_art::IconMoreCash, MoreCashIcon());
  art.Register(hud_art::IconWheel, WheelIcon());
  art.Register(hud_art::IconMission, MissionIconShape());
  art.Register(hud_art::IconReward, RewardIconShape());
  art.Register(hud_art::IconSettings, SettingsIcon());
}
