/*
 * Draws a switch's track and knobs, a set of icons and a chevron from discs, rounded rectangles,
 * polygons and strokes, and registers each under its setting_art name. Each shape function returns
 * a stack of layers painted in order, so outlines in Ink come before their fills and highlights
 * after them. KnobShape is the common body of the on and off knobs, and Arc supplies the points of
 * the curves. Coordinates are texels, with y growing downwards.
 */
#include "ui/setting_art.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/art_cache.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using engine::Color;
using engine::PointF;
using namespace hud_art_shapes;

// Returns steps + 1 evenly spaced points, both ends included; steps divides, so it must be above
// 0. As y grows downwards, angles turn clockwise on screen: 0 is right, 90 is below, 270 is above.
std::vector<PointF> Arc(PointF centre, float radius, float fromDegrees, float toDegrees, int steps) {
  std::vector<PointF> points;
  for (int step = 0; step <= steps; ++step) {
    const float degrees = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(step) / static_cast<float>(steps);
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return points;
}

ArtShape TrackShape() {
  ArtShape shape{.width = 112, .height = 52, .layers = {}};
  // Each radius is half its layer's height, 26 of 52 and 23 of 46, so the ends are half circles
  // and a rim of 3 texels shows all round.
  shape.layers.push_back(Rounded({0, 0, 112, 52}, 26, {8, 12, 30, 255}, {40, 52, 96, 255}));
  shape.layers.push_back(Rounded({3, 3, 106, 46}, 23, {18, 26, 58, 255}, {34, 46, 92, 255}));
  return shape;
}

ArtShape KnobShape(Color top, Color bottom) {
  ArtShape shape{.width = 48, .height = 48, .layers = {}};
  // The shadow is the lowest layer, with its centre 2 texels below the knob's.
  shape.layers.push_back(Disc({24, 26}, 23, {0, 0, 0, 90}, {0, 0, 0, 0}));
  shape.layers.push_back(Disc({24, 24}, 22, engine::kWhite, {210, 214, 226, 255}));
  // Radius 19 on the white disc's 22 leaves a light ring of 3 texels; the on and off knobs differ
  // in this layer's colours and in the mark they add.
  shape.layers.push_back(Disc({24, 24}, 19, top, bottom));
  shape.layers.push_back(Disc({24, 17}, 11, {255, 255, 255, 80}, {255, 255, 255, 0}));
  return shape;
}

ArtShape KnobOnShape() {
  ArtShape shape = KnobShape({140, 236, 104, 255}, {34, 156, 60, 255});
  shape.layers.push_back(Stroke({{15, 25}, {21, 31}, {33, 17}}, 5, engine::kWhite));
  return shape;
}

ArtShape KnobOffShape() {
  ArtShape shape = KnobShape({196, 200, 212, 255}, {120, 126, 142, 255});
  // The dash is centred on the knob: 15 + 18 / 2 and 21.5 + 5 / 2 both give 24. Its radius is half
  // its height, which rounds the ends.
  shape.layers.push_back(Rounded({15, 21.5f, 18, 5}, 2.5f, {70, 74, 90, 255}, {70, 74, 90, 255}));
  return shape;
}

ArtShape SoundIcon() {
  ArtShape shape = Icon();
  Outlined(shape, {{8, 24}, {20, 24}, {34, 10}, {34, 54}, {20, 40}, {8, 40}}, {255, 236, 150, 255}, {240, 170, 40, 255});
  // Both sound waves share the centre (34, 32), the middle of the speaker's open side, and span 45
  // degrees above and below it, so they open to the right.
  InkedStroke(shape, Arc({34, 32}, 12, -45, 45, 8), 3.5f, engine::kWhite);
  InkedStroke(shape, Arc({34, 32}, 21, -45, 45, 10), 3.5f, engine::kWhite);
  return shape;
}

ArtShape MusicIcon() {
  ArtShape shape = Icon();
  const Color note{190, 150, 255, 255};
  InkedStroke(shape, {{24, 46}, {24, 12}, {50, 6}, {50, 40}}, 5, note);
  // The heads are painted after the stems to cover their lower ends. Each centre lies 6 texels
  // left of its stem, and radius 7 on 10 leaves an outline of 3.
  shape.layers.push_back(Disc({18, 47}, 10, Ink, Ink));
  shape.layers.push_back(Disc({18, 47}, 7, note, {120, 70, 220, 255}));
  shape.layers.push_back(Disc({44, 41}, 10, Ink, Ink));
  shape.layers.push_back(Disc({44, 41}, 7, note, {120, 70, 220, 255}));
  return shape;
}

ArtShape NotificationIcon() {
  ArtShape shape = Icon();
  std::vector<PointF> bell{{32, 6}, {40, 9}, {45, 18}, {46, 36}, {54, 46}, {10, 46}, {18, 36}, {19, 18}, {24, 9}};
  Outlined(shape, std::move(bell), {255, 226, 110, 255}, {236, 150, 30, 255});
  // The clapper's outline reaches up to y 45, just over the bell's lower edge at 46, so the two
  // join.
  shape.layers.push_back(Disc({32, 52}, 7, Ink, Ink));
  shape.layers.push_back(Disc({32, 52}, 4.5f, {255, 226, 110, 255}, {236, 150, 30, 255}));
  return shape;
}

ArtShape BatteryIcon() {
  ArtShape shape = Icon();
  shape.layers.push_back(Rounded({4, 16, 50, 32}, 6, Ink, Ink));
  shape.layers.push_back(Rounded({8, 20, 42, 24}, 3, {230, 236, 246, 255}, {180, 188, 204, 255}));
  shape.layers.push_back(Rounded({54, 25, 7, 14}, 3, Ink, Ink));
  // The cells are 10 wide at a step of 13. They run from x 11 to 47 inside a case from 8 to 50, so
  // the gaps and both side margins are 3 texels.
  for (const float x : {11.0f, 24.0f, 37.0f}) {
    shape.layers.push_back(Rounded({x, 23, 10, 18}, 2, {150, 240, 110, 255}, {40, 170, 60, 255}));
  }
  return shape;
}

ArtShape LanguageIconShape() {
  ArtShape shape = Icon();
  shape.layers.push_back(Disc({32, 32}, 28, Ink, Ink));
  shape.layers.push_back(Disc({32, 32}, 25, {120, 200, 255, 255}, {30, 110, 210, 255}));
  const Color line{230, 246, 255, 255};
  shape.layers.push_back(Stroke(Arc({32, 32}, 25, 0, 360, 36), 2.5f, line, true));
  shape.layers.push_back(Stroke({{32, 7}, {32, 57}}, 2.5f, line));
  shape.layers.push_back(Stroke({{7, 32}, {57, 32}}, 2.5f, line));
  // The meridians and the parallels, flattened circles.
  std::vector<PointF> meridian;
  // A unit circle stretched to 11 across and 25 down: it meets the globe's edge at the top and
  // bottom and crosses the middle line at x 21 and 43.
  for (const PointF point : Arc({0, 0}, 1, 0, 360, 36)) meridian.push_back({32 + 11 * point.x, 32 + 25 * point.y});
  shape.layers.push_back(Stroke(std::move(meridian), 2.5f, line, true));
  // The parallels lie 13 texels above and below the centre, where the globe of radius 25 is about
  // 21 wide to each side; reaching 20, they end just inside its edge.
  shape.layers.push_back(Stroke({{12, 19}, {52, 19}}, 2.5f, line));
  shape.layers.push_back(Stroke({{12, 45}, {52, 45}}, 2.5f, line));
  return shape;
}

ArtShape FollowIcon() {
  ArtShape shape = Icon();
  // The outline runs clockwise: over the left lobe from its lower left, through the dip, over the
  // right lobe, then down to the tip. The right arc ends at 405 rather than 45 so that its angles
  // keep rising and it passes over the top, not underneath.
  std::vector<PointF> heart = Arc({21, 24}, 12, 135, 315, 12);
  const std::vector<PointF> right = Arc({43, 24}, 12, 225, 405, 12);
  heart.push_back({32, 20});  // the dip between the lobes
  heart.insert(heart.end(), right.begin(), right.end());
  heart.push_back({32, 54});
  Outlined(shape, std::move(heart), {255, 120, 140, 255}, {210, 30, 70, 255});
  shape.layers.push_back(Disc({20, 21}, 5, {255, 255, 255, 150}, {255, 255, 255, 0}));
  return shape;
}

ArtShape TalkIcon() {
  ArtShape shape = Icon();
  // The tail is drawn first, so the bubble, which reaches down to y 48, covers the tail's upper
  // edge at 44 and the two read as one shape.
  Outlined(shape, {{18, 44}, {14, 56}, {30, 44}}, engine::kWhite, {210, 226, 246, 255});
  shape.layers.push_back(Rounded({4, 8, 56, 40}, 14, Ink, Ink));
  shape.layers.push_back(Rounded({7, 11, 50, 34}, 11, engine::kWhite, {200, 218, 244, 255}));
  for (const float x : {20.0f, 32.0f, 44.0f}) shape.layers.push_back(Disc({x, 28}, 4, {60, 110, 200, 255}, {30, 70, 160, 255}));
  return shape;
}

ArtShape StarIcon() {
  ArtShape shape = Icon();
  Outlined(shape, StarPoints({32, 34}, 28, 12, 5), {255, 246, 160, 255}, {250, 170, 20, 255});
  return shape;
}

ArtShape ChevronShape() {
  ArtShape shape{.width = 32, .height = 32, .layers = {}};
  // The stroke is level about y 16, half the height, with its tip at x 22, so it points right.
  shape.layers.push_back(Stroke({{11, 6}, {22, 16}, {11, 26}}, 5, engine::kWhite));
  return shape;
}

}  // namespace

void RegisterSettingArt(engine::ArtCache& art) {
  art.Register(setting_art::Track, TrackShape());
  art.Register(setting_art::KnobOn, KnobOnShape());
  art.Register(setting_art::KnobOff, KnobOffShape());
  art.Register(setting_art::Sound, SoundIcon());
  art.Register(setting_art::Music, MusicIcon());
  art.Register(setting_art::Notification, NotificationIcon());
  art.Register(setting_art::Battery, BatteryIcon());
  art.Register(setting_art::Language, LanguageIconShape());
  art.Register(setting_art::Follow, FollowIcon());
  art.Register(setting_art::Talk, TalkIcon());
  art.Register(setting_art::Star, StarIcon());
  art.Register(setting_art::Chevron, ChevronShape());
}
