/*
 * Draws the boosts' own art as vector shapes and registers each under its name from the header. A
 * shape is a stack of layers painted in the order they are pushed, so the dark outline goes in
 * first and lighter faces cover all but its rim. Coordinates are in the shape's own units with y
 * running down.
 */
#include "boosts/boosts_art.h"

#include <cmath>
#include <numbers>

#include "engine/render/art_cache.h"
#include "ui/hud_art_shapes.h"

namespace {

using engine::ArtShape;
using engine::Color;
using namespace hud_art_shapes;

// The face is inset by 2 on each side and its radius drops from 14 to 12, which keeps the rim
// equally wide round the corners.
ArtShape TimerPillShape() {
  ArtShape shape{.width = 80, .height = 28, .layers = {}};
  shape.layers.push_back(Rounded({0, 0, 80, 28}, 14, Ink, Ink));
  shape.layers.push_back(Rounded({2, 2, 76, 24}, 12, {70, 62, 120, 255}, {36, 30, 70, 255}));
  return shape;
}

ArtShape VideoShape() {
  ArtShape shape = Icon();
  shape.layers.push_back(Rounded({4, 12, 56, 40}, 10, Ink, Ink));
  shape.layers.push_back(Rounded({7, 15, 50, 34}, 8, {255, 110, 110, 255}, {200, 40, 60, 255}));
  shape.layers.push_back(Polygon({{26, 22}, {42, 32}, {26, 42}}, engine::kWhite, {230, 230, 240, 255}));
  return shape;
}

// The disc's second colour has zero alpha, so the glow fades out instead of ending in a hard edge.
ArtShape SpeedLinesShape() {
  ArtShape shape{.width = 128, .height = 128, .layers = {}};
  shape.layers.push_back(Disc({64, 64}, 63, {255, 240, 150, 160}, {255, 200, 60, 0}));
  // Rays from the centre: everything goes faster.
  constexpr int Rays = 12;
  // Twelve rays stand 30 degrees apart, from radius 26 to 60. Ray 3 points along y, from (64, 90)
  // to (64, 124). With half the stroke width of 5 added, the tips stay inside the 128 square.
  for (int ray = 0; ray < Rays; ++ray) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(ray) / Rays;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    shape.layers.push_back(Stroke({{64 + 26 * c, 64 + 26 * s}, {64 + 60 * c, 64 + 60 * s}}, 5, {255, 250, 210, 230}));
  }
  return shape;
}

// Radii 28, 25 and 19 leave a dark rim 3 wide and a blue ring 6 wide round the white dial. Both
// hands start at the discs' centre (32, 33), so moving the dial means moving them too.
ArtShape ClockShape() {
  ArtShape shape = Icon();
  shape.layers.push_back(Disc({32, 33}, 28, Ink, Ink));
  shape.layers.push_back(Disc({32, 33}, 25, {160, 220, 255, 255}, {60, 130, 230, 255}));
  shape.layers.push_back(Disc({32, 33}, 19, engine::kWhite, {225, 232, 245, 255}));
  shape.layers.push_back(Stroke({{32, 33}, {32, 19}}, 4, Ink));
  shape.layers.push_back(Stroke({{32, 33}, {42, 38}}, 4, Ink));
  // The arrow round the rim: time runs ahead.
  shape.layers.push_back(Polygon({{50, 4}, {60, 16}, {46, 18}}, {255, 220, 90, 255}, {240, 160, 30, 255}));
  return shape;
}

// String and knot come before the body, whose outline reaches down to y = 90. It hides the
// string's start at 88 and the knot's tip at 84, so they seem to hang from behind it.
ArtShape BalloonShape() {
  ArtShape shape{.width = 96, .height = 128, .layers = {}};
  shape.layers.push_back(Stroke({{48, 88}, {44, 104}, {52, 116}, {48, 126}}, 2.5f, {240, 240, 250, 255}));
  shape.layers.push_back(Polygon({{42, 92}, {54, 92}, {48, 84}}, {220, 50, 90, 255}, {170, 20, 60, 255}));
  shape.layers.push_back(Disc({48, 46}, 44, Ink, Ink));
  shape.layers.push_back(Disc({48, 46}, 41, {255, 120, 160, 255}, {210, 40, 100, 255}));
  shape.layers.push_back(Disc({34, 30}, 12, {255, 255, 255, 150}, {255, 255, 255, 0}));
  return shape;
}

}  // namespace

void RegisterBoostsArt(engine::ArtCache& art) {
  art.Register(boosts_art::TimerPill, TimerPillShape());
  art.Register(boosts_art::Video, VideoShape());
  art.Register(boosts_art::SpeedLines, SpeedLinesShape());
  art.Register(boosts_art::Clock, ClockShape());
  art.Register(boosts_art::Balloon, BalloonShape());
}
