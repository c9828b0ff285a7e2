#include "ui/tutorial_art.h"

#include <vector>

#include "engine/render/art_cache.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using engine::Color;
using engine::PointF;
using namespace hud_art_shapes;

constexpr Color Skin{255, 255, 255, 255};
constexpr Color SkinShade{214, 222, 236, 255};

// A hand pointing up and a little left: the index finger up, the other fingers curled into the palm.
ArtShape HandShape() {
  constexpr float S = 96;
  ArtShape shape{.width = static_cast<int>(S), .height = static_cast<int>(S), .layers = {}};
  const float tipX = TutorialArt::HandTipX * S;
  const float tipY = TutorialArt::HandTipY * S;
  // Ink first, a little larger, so that the hand reads on the light HUD and on the dim mask alike.
  shape.layers.push_back(Stroke({{tipX, tipY + 6}, {tipX + 2, 44}}, 22, Ink));
  shape.layers.push_back(Rounded({tipX - 12, 36, 56, 54}, 18, Ink, Ink));
  shape.layers.push_back(Stroke({{tipX, tipY + 6}, {tipX + 2, 44}}, 16, Skin));
  shape.layers.push_back(Rounded({tipX - 9, 39, 50, 48}, 15, Skin, SkinShade));
  // The curled fingers' creases and the thumb.
  for (int finger = 0; finger < 3; ++finger) {
    const float x = tipX + 12 + static_cast<float>(finger) * 10;
    shape.layers.push_back(Stroke({{x, 46}, {x, 58}}, 2.5f, SkinShade));
  }
  shape.layers.push_back(Stroke({{tipX - 8, 62}, {tipX - 20, 52}}, 14, Ink));
  shape.layers.push_back(Stroke({{tipX - 8, 62}, {tipX - 20, 52}}, 9, Skin));
  // The sleeve's cuff.
  shape.layers.push_back(Rounded({tipX - 6, 82, 46, 12}, 5, {70, 140, 255, 255}, {40, 90, 200, 255}));
  return shape;
}

// The pilot: a round face under a leather helmet with goggles pushed up and a scarf.
ArtShape PilotShape() {
  constexpr float S = 128;
  constexpr PointF Face{64, 70};
  ArtShape shape{.width = static_cast<int>(S), .height = static_cast<int>(S), .layers = {}};
  shape.layers.push_back(Disc({64, 64}, 62, {120, 200, 255, 255}, {50, 110, 210, 255}));
  shape.layers.push_back(Disc(Face, 40, Ink, Ink));
  shape.layers.push_back(Disc(Face, 37, {255, 222, 190, 255}, {240, 190, 150, 255}));
  // Helmet over the top half with its ear flaps.
  shape.layers.push_back(Polygon({{26, 66}, {30, 40}, {46, 26}, {64, 22}, {82, 26}, {98, 40}, {102, 66}, {92, 60},
                                  {80, 48}, {64, 44}, {48, 48}, {36, 60}},
                                 {150, 96, 60, 255}, {110, 66, 40, 255}));
  shape.layers.push_back(Rounded({22, 62, 14, 26}, 6, {130, 82, 50, 255}, {100, 60, 36, 255}));
  shape.layers.push_back(Rounded({92, 62, 14, 26}, 6, {130, 82, 50, 255}, {100, 60, 36, 255}));
  // Goggles on the helmet.
  shape.layers.push_back(Stroke({{34, 44}, {94, 44}}, 6, Ink));
  for (const float x : {50.0f, 78.0f}) {
    shape.layers.push_back(Disc({x, 42}, 11, Ink, Ink));
    shape.layers.push_back(Disc({x, 42}, 8, {200, 240, 255, 255}, {90, 170, 230, 255}));
  }
  // Eyes and a smile.
  shape.layers.push_back(Disc({52, 72}, 4, Ink, Ink));
  shape.layers.push_back(Disc({76, 72}, 4, Ink, Ink));
  shape.layers.push_back(Stroke({{50, 86}, {58, 92}, {70, 92}, {78, 86}}, 3.5f, Ink));
  // Scarf.
  shape.layers.push_back(Polygon({{36, 102}, {92, 102}, {88, 114}, {40, 114}}, {240, 70, 70, 255}, {190, 40, 50, 255}));
  shape.layers.push_back(Polygon({{80, 108}, {100, 118}, {94, 126}, {76, 114}}, {240, 70, 70, 255}, {190, 40, 50, 255}));
  return shape;
}

ArtShape SpeechShape() {
  constexpr float S = 64;
  return ArtShape{.width = static_cast<int>(S),
                  .height = static_cast<int>(S),
                  .layers = {Rounded({0, 0, S, S}, 22, Ink, Ink),
                             Rounded({3, 3, S - 6, S - 6}, 19, {255, 255, 255, 255}, {226, 234, 248, 255})}};
}

}  // namespace

void RegisterTutorialArt(engine::ArtCache& art) {
  art.Register(TutorialArt::Hand, HandShape());
  art.Register(TutorialArt::Pilot, PilotShape());
  art.Register(TutorialArt::Speech, SpeechShape());
}
