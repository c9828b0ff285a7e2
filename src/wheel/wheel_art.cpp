/*
 * Draws the lucky wheel's pictures as stacks of layers and hands them to the art cache under the
 * names in wheel_art. Face and rim share one square canvas, one centre and FaceRadius, so the two
 * line up when shown at the same place and size. Points around the wheel come from OnWheelCircle,
 * which measures angles clockwise from straight up.
 */
#include "wheel/wheel_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/art_cache.h"
#include "ui/hud_art_shapes.h"
#include "wheel/wheel_lucky_data.h"

namespace {

using engine::ArtShape;
using engine::Color;
using engine::PointF;
using namespace hud_art_shapes;

constexpr float WheelArtSize = 384;
constexpr PointF WheelArtCentre{WheelArtSize / 2, WheelArtSize / 2};
// The face's ink backing reaches radius 180 and the rim starts at 178, so the rim, laid over the
// face, hides the seam.
constexpr float FaceRadius = 176;

// The slices' colours, round the wheel.
constexpr Color SliceColors[] = {{250, 90, 100, 255}, {255, 205, 80, 255}, {90, 170, 255, 255}, {120, 210, 110, 255}};

// Subtracting 90 makes 0 point up, since y grows downward: at radius 176, 0 degrees gives (192,
// 16) and 90 degrees gives (368, 192).
PointF OnWheelCircle(float radius, float degreesClockwiseFromUp) {
  const float angle = (degreesClockwiseFromUp - 90.0f) * std::numbers::pi_v<float> / 180.0f;
  return {WheelArtCentre.x + radius * std::cos(angle), WheelArtCentre.y + radius * std::sin(angle)};
}

ArtShape FaceShape(int slices) {
  ArtShape shape{.width = static_cast<int>(WheelArtSize), .height = static_cast<int>(WheelArtSize), .layers = {}};
  shape.layers.push_back(Disc(WheelArtCentre, FaceRadius + 4, Ink, Ink));
  const float slice = 360.0f / static_cast<float>(slices);
  constexpr int StepsPerSlice = 10;
  for (int index = 0; index < slices; ++index) {
    // A fan of the centre and 11 points along the arc. Both ends are included, so neighbours share
    // an edge: with 8 slices, index 1 runs from 45 to 90 degrees.
    std::vector<PointF> points{WheelArtCentre};
    for (int step = 0; step <= StepsPerSlice; ++step) {
      points.push_back(
          OnWheelCircle(FaceRadius, slice * (static_cast<float>(index) + static_cast<float>(step) / StepsPerSlice)));
    }
    // An odd count would put two slices of one colour side by side at the top: the last takes the fourth.
    const std::size_t colour = slices % 2 == 1 && index == slices - 1 ? 3 : static_cast<std::size_t>(index % 2);
    const Color top = SliceColors[colour];
    shape.layers.push_back(Polygon(std::move(points), Shade(top, 1.1f), Shade(top, 0.85f)));
  }
  // The dividers come after all the slices, since a slice added later would cover half of the line
  // on its edge.
  for (int index = 0; index < slices; ++index) {
    shape.layers.push_back(Stroke({WheelArtCentre, OnWheelCircle(FaceRadius, slice * static_cast<float>(index))}, 3,
                                  {255, 255, 255, 200}));
  }
  return shape;
}

ArtShape RimShape() {
  ArtShape shape{.width = static_cast<int>(WheelArtSize), .height = static_cast<int>(WheelArtSize), .layers = {}};
  shape.layers.push_back(Ring(WheelArtCentre, WheelArtSize / 2 - 2, FaceRadius + 2, Ink));
  shape.layers.push_back(Ring(WheelArtCentre, WheelArtSize / 2 - 5, FaceRadius + 5, {140, 60, 200, 255}));
  constexpr int Studs = 16;
  for (int stud = 0; stud < Studs; ++stud) {
    shape.layers.push_back(Disc(OnWheelCircle(FaceRadius + 9.5f, 360.0f * static_cast<float>(stud) / Studs), 4.5f,
                                {255, 250, 210, 255}, {255, 200, 80, 255}));
  }
  return shape;
}

ArtShape PointerShape() {
  ArtShape shape{.width = 64, .height = 72, .layers = {}};
  Outlined(shape, {{8, 6}, {56, 6}, {32, 66}}, {255, 250, 240, 255}, {220, 40, 60, 255});
  shape.layers.push_back(Disc({32, 20}, 7, {255, 255, 255, 255}, {200, 200, 210, 255}));
  return shape;
}

ArtShape HubShape() {
  ArtShape shape = Icon();
  shape.layers.push_back(Disc({32, 32}, 30, Ink, Ink));
  shape.layers.push_back(Disc({32, 32}, 27, {255, 240, 170, 255}, {230, 150, 30, 255}));
  shape.layers.push_back(Polygon(StarPoints({32, 32}, 18, 8, 5), {255, 255, 255, 255}, {255, 220, 120, 255}));
  return shape;
}

}  // namespace

namespace wheel_art {

std::string Face(int slices) { return "wheel_face_" + std::to_string(slices); }

}  // namespace wheel_art

void RegisterWheelArt(engine::ArtCache& art) {
  // Each slice count the table may have gets its own face, so the builder finds one by name alone.
  for (int slices = 1; slices <= WheelLuckyData::MaxSlices; ++slices) art.Register(wheel_art::Face(slices), FaceShape(slices));
  art.Register(wheel_art::Rim, RimShape());
  art.Register(wheel_art::Pointer, PointerShape());
  art.Register(wheel_art::Hub, HubShape());
}
