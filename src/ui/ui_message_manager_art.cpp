/*
 * Builds the images of the message overlays from shapes in code and registers them in the art
 * cache under the MessageArt names. Panels and buttons share one rimmed square that differs only
 * in its colours, while the close button, the star and the toast pill have shapes of their own.
 * Every shape here is made at the same size of 64 texels.
 */
#include "ui/ui_message_manager_art.h"

#include "engine/render/art_cache.h"
#include "engine/render/sample_art.h"

namespace {

using engine::ArtShape;
using engine::Color;
using engine::RoundedRectLayer;

constexpr int Texels = 64;
constexpr float Side = static_cast<float>(Texels);
constexpr float RimWidth = 2.5f;  // texels of the lighter edge around panels and buttons

// A rounded square with a lighter rim and a vertical gradient inside, for nine-slicing.
ArtShape RimmedSquare(Color rim, Color top, Color bottom, float radius) {
  // The second layer lies over the first and leaves its edge showing as the rim. With a radius of
  // 22 the inner square is 64 - 5 = 59 texels wide with a radius of 19.5, which keeps the rim
  // equally thick round the corners. The radius must therefore be larger than RimWidth.
  return ArtShape{
      .width = Texels,
      .height = Texels,
      .layers = {RoundedRectLayer{.rect = {0, 0, Side, Side}, .corner_radius = radius, .top = rim, .bottom = rim},
                 RoundedRectLayer{.rect = {RimWidth, RimWidth, Side - 2 * RimWidth, Side - 2 * RimWidth},
                                  .corner_radius = radius - RimWidth,
                                  .top = top,
                                  .bottom = bottom}}};
}

// The layers go from back to front: a white disc of radius 31, a red one of radius 28 that leaves
// a white ring 3 texels wide, then two strokes from 22 to 42 that cross at the centre, 32.
ArtShape CloseCross() {
  constexpr float Centre = Side / 2;
  constexpr float Arm = 10;
  const Color white = engine::kWhite;
  return ArtShape{
      .width = Texels,
      .height = Texels,
      .layers = {
          engine::CircleLayer{.centre = {Centre, Centre}, .radius = Centre - 1, .inner = white, .outer = white},
          engine::CircleLayer{.centre = {Centre, Centre},
                              .radius = Centre - 4,
                              .inner = {245, 95, 80, 255},
                              .outer = {190, 40, 40, 255}},
          engine::StrokeLayer{
              .points = {{Centre - Arm, Centre - Arm}, {Centre + Arm, Centre + Arm}}, .width = 7, .color = white},
          engine::StrokeLayer{
              .points = {{Centre + Arm, Centre - Arm}, {Centre - Arm, Centre + Arm}}, .width = 7, .color = white}}};
}

}  // namespace

void RegisterMessageArt(engine::ArtCache& art) {
  // The panel's colours are partly transparent, so the scene shows through faintly, while both
  // buttons below are opaque.
  art.Register(MessageArt::Panel, RimmedSquare({150, 170, 230, 170}, {34, 42, 74, 232}, {14, 18, 36, 232}, 22));
  art.Register(MessageArt::AcceptButton,
               RimmedSquare({210, 255, 190, 255}, {110, 214, 84, 255}, {36, 150, 58, 255}, 22));
  art.Register(MessageArt::LaterButton,
               RimmedSquare({200, 215, 245, 255}, {118, 138, 184, 255}, {66, 82, 124, 255}, 22));
  art.Register(MessageArt::CloseButton, CloseCross());
  art.Register(MessageArt::Star, engine::SampleStar({255, 240, 140, 255}, {255, 170, 30, 255}, 5, Texels));
  // Top and bottom are the same colour, so the pill is flat, and it has no rim. Its radius of 26
  // leaves 64 - 52 = 12 straight texels between the corners.
  art.Register(MessageArt::ToastPill, ArtShape{.width = Texels,
                                               .height = Texels,
                                               .layers = {RoundedRectLayer{.rect = {0, 0, Side, Side},
                                                                           .corner_radius = 26,
                                                                           .top = {24, 24, 30, 225},
                                                                           .bottom = {24, 24, 30, 225}}}});
}
