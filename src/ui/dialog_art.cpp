/*
 * Draws the dialogs' common pictures as stacks of layers and registers them under the names in
 * dialog_art. The layers are listed from back to front, usually a rim, a smaller fill inside it
 * and a fading highlight near the top. Except for the round close button, the corner radius of the
 * outermost layer equals the matching border constant in the header; the two must change together,
 * or slicing would stretch the rounded corners.
 */
#include "ui/dialog_art.h"

#include "engine/render/art_cache.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using engine::Color;
using namespace hud_art_shapes;

ArtShape CardShape() {
  ArtShape shape{.width = 96, .height = 96, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, 96, 96}, 30, {255, 214, 96, 255}, {214, 134, 26, 255}));
  shape.layers.push_back(Rounded({5, 5, 86, 86}, 26, {54, 72, 146, 252}, {22, 30, 72, 252}));
  // A soft light along the top edge, inside the rim.
  shape.layers.push_back(Rounded({12, 8, 72, 10}, 5, {255, 255, 255, 40}, {255, 255, 255, 0}));
  return shape;
}

// The first layer is a shadow: it starts 4 texels lower and reaches the bottom at 64, while the
// plate ends at 58, leaving 6 texels of shade below.
ArtShape HeaderShape() {
  ArtShape shape{.width = 128, .height = 64, .layers = {}};
  shape.layers.push_back(Rounded({0, 4, 128, 60}, 24, {0, 0, 0, 90}, {0, 0, 0, 90}));
  shape.layers.push_back(Rounded({0, 0, 128, 58}, 24, {150, 40, 40, 255}, {120, 24, 34, 255}));
  shape.layers.push_back(Rounded({3, 3, 122, 52}, 21, {255, 110, 90, 255}, {214, 50, 60, 255}));
  shape.layers.push_back(Rounded({14, 7, 100, 14}, 7, {255, 255, 255, 80}, {255, 255, 255, 0}));
  return shape;
}

ArtShape CloseShape() {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  shape.layers.push_back(Disc({32, 32}, 31, engine::kWhite, {220, 224, 235, 255}));
  shape.layers.push_back(Disc({32, 32}, 27, {255, 110, 96, 255}, {196, 36, 44, 255}));
  // Both strokes run from 21 to 43, 11 either side of the centre at 32, so the cross sits in the
  // middle of the disc.
  shape.layers.push_back(Stroke({{21, 21}, {43, 43}}, 7, engine::kWhite));
  shape.layers.push_back(Stroke({{43, 21}, {21, 43}}, 7, engine::kWhite));
  return shape;
}

ArtShape RowShape() {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, 64, 64}, 20, {12, 18, 44, 200}, {8, 12, 32, 200}));
  shape.layers.push_back(Rounded({2, 2, 60, 60}, 18, {70, 92, 170, 120}, {40, 54, 110, 120}));
  return shape;
}

// The rim is derived from the bottom colour through Shade, so a new button colour needs only its
// two fill colours.
ArtShape WideButtonShape(Color top, Color bottom) {
  ArtShape shape{.width = 64, .height = 64, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, 64, 64}, 22, Shade(bottom, 0.6f), Shade(bottom, 0.5f)));
  shape.layers.push_back(Rounded({3, 3, 58, 58}, 19, top, bottom));
  shape.layers.push_back(Rounded({10, 6, 44, 14}, 7, {255, 255, 255, 90}, {255, 255, 255, 0}));
  return shape;
}

}  // namespace

void RegisterDialogArt(engine::ArtCache& art) {
  art.Register(dialog_art::Card, CardShape());
  art.Register(dialog_art::Header, HeaderShape());
  art.Register(dialog_art::Close, CloseShape());
  art.Register(dialog_art::Row, RowShape());
  art.Register(dialog_art::ButtonGreen, WideButtonShape({130, 226, 96, 255}, {36, 150, 58, 255}));
  art.Register(dialog_art::ButtonBlue, WideButtonShape({110, 184, 255, 255}, {36, 96, 210, 255}));
  art.Register(dialog_art::ButtonOrange, WideButtonShape({255, 200, 90, 255}, {230, 112, 24, 255}));
}
