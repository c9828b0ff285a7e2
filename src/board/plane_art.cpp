/*
 * Builds the picture of a plane level as a stack of vector layers on a square canvas, with the
 * nose at the smaller y. The level selects a design, and the Draw functions turn its measures and
 * colours into shapes that Painter appends to one shared layer list. Because layers are only
 * appended, the order of calls in PlaneArt decides what covers what. Paired parts are described
 * for the left side and mirrored across the centre line.
 */
#include "board/plane_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/plane_designs.h"

namespace {

using engine::CircleLayer;
using engine::Color;
using engine::PointF;
using engine::PolygonLayer;
using engine::RoundedRectLayer;
using engine::StrokeLayer;

constexpr int Size = 128;
// Has to stay half of Size, since mirroring and all horizontal placement start from it.
constexpr float Centre = 64.0f;
// The lowest level of each decoration. Stripes stop where flames begin, but the halo joins the
// flames: level 15 has stripes, 23 may have flames, 28 may have flames and has a halo.
constexpr int FirstStripedLevel = 11;
constexpr int FirstGlowingLevel = 21;
constexpr int FirstHaloLevel = 26;

// t of the way from a to b (0..1), alpha included.
Color Blend(Color a, Color b, float t) {
  // For t from 0 to 1 the result lies between x and y and so fits a byte: 200 towards 100 at 0.25
  // gives 175. A t outside that range could leave the byte's range.
  const auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// The black or white target borrows the alpha of c, so shading changes the colour and leaves its
// transparency alone.
Color Darker(Color c, float t) { return Blend(c, {0, 0, 0, c.a}, t); }
Color Lighter(Color c, float t) { return Blend(c, {255, 255, 255, c.a}, t); }
Color Faded(Color c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

// x = 40 becomes 88, and a point on the centre line maps to itself.
PointF Mirror(PointF p) { return {2.0f * Centre - p.x, p.y}; }

// Draws the layers of one side of the plane, then the same mirrored across the centre line.
class Painter {
 public:
  // Keeps a reference, so the shape must outlive the painter.
  explicit Painter(engine::ArtShape& art) : art_(art) {}

  void Polygon(const std::vector<PointF>& points, Color top, Color bottom) {
    art_.layers.push_back(PolygonLayer{.points = points, .top = top, .bottom = bottom, .colors = {}});
  }
  // The mirrored points keep their order, so the right polygon winds the opposite way round from
  // the left one. The colours run from top to bottom and need no mirroring.
  void MirroredPolygon(const std::vector<PointF>& left, Color top, Color bottom) {
    Polygon(left, top, bottom);
    std::vector<PointF> right;
    right.reserve(left.size());
    for (const PointF p : left) right.push_back(Mirror(p));
    Polygon(right, top, bottom);
  }
  // An innerRadius above 0 leaves a hole and makes the disc a ring, as the ring wing does.
  void Disc(PointF centre, float radius, Color inner, Color outer, float innerRadius = 0.0f) {
    art_.layers.push_back(CircleLayer{
        .centre = centre, .radius = radius, .inner = inner, .outer = outer, .inner_radius = innerRadius, .segments = 0});
  }
  void MirroredDisc(PointF centre, float radius, Color inner, Color outer) {
    Disc(centre, radius, inner, outer);
    Disc(Mirror(centre), radius, inner, outer);
  }
  void Line(std::vector<PointF> points, float width, Color color, bool closed = false) {
    art_.layers.push_back(StrokeLayer{.points = std::move(points), .width = width, .color = color, .closed = closed});
  }
  void MirroredLine(PointF a, PointF b, float width, Color color) {
    Line({a, b}, width, color);
    Line({Mirror(a), Mirror(b)}, width, color);
  }
  // The corner radius is half the shorter side, which rounds the ends completely: an 8 by 20 box
  // gets radius 4.
  void MirroredBox(PointF centre, PointF size, Color top, Color bottom) {
    for (const PointF c : {centre, Mirror(centre)}) {
      art_.layers.push_back(RoundedRectLayer{.rect = engine::RectF::Centred(c, size),
                                             .corner_radius = std::min(size.x, size.y) * 0.5f,
                                             .top = top,
                                             .bottom = bottom});
    }
  }

 private:
  engine::ArtShape& art_;
};

// The wing's leading edge y at a distance `out` from the centre line (along a straight edge).
float LeadingEdgeAt(const PlaneDesign& d, float out) {
  // t runs from 0 at the fuselage to 1 at the tip, and the clamp gives points past the tip the
  // tip's y. The divisor is kept at 1 or more so that a span no wider than the body cannot divide
  // by zero. With bodyHalf 8, span 48, wingY 50 and sweep 20, an out of 28 gives t = 0.5 and y =
  // 60.
  const float t = std::clamp((out - d.bodyHalf) / std::max(d.span - d.bodyHalf, 1.0f), 0.0f, 1.0f);
  return d.wingY + d.sweep * t;
}

// A straight-edged wing of the left side from the fuselage to `span`.
std::vector<PointF> TaperedWing(float y, float half, float span, float root, float tip, float sweep) {
  // The corners run root front, tip front, tip rear, root rear. sweep shifts the whole tip towards
  // the tail, and a negative value shifts it towards the nose, which the forward pair of the XWing
  // relies on.
  return {{Centre - half, y}, {Centre - span, y + sweep}, {Centre - span, y + sweep + tip}, {Centre - half, y + root}};
}

void DrawWing(Painter& paint, const PlaneDesign& d) {
  const Color top = Lighter(d.wingColor, 0.12f);
  const Color bottom = Darker(d.wingColor, 0.22f);
  // The root starts one unit inside the body's half width, so that the fuselage, painted later,
  // hides the seam.
  const float half = d.bodyHalf - 1.0f;
  switch (d.wing) {
    case WingKind::Tapered:
      paint.MirroredPolygon(TaperedWing(d.wingY, half, d.span, d.rootChord, d.tipChord, d.sweep), top, bottom);
      break;
    case WingKind::Cranked: {
      // The crank lies 35% of the way out but already takes 72% of the sweep, so the inner edge is
      // swept harder than the outer. With half 8, span 48 and sweep 20 it sits 22 out and 14.4
      // back.
      const float crankOut = half + (d.span - half) * 0.35f;
      paint.MirroredPolygon({{Centre - half, d.wingY},
                             {Centre - crankOut, d.wingY + d.sweep * 0.72f},
                             {Centre - d.span, d.wingY + d.sweep},
                             {Centre - d.span, d.wingY + d.sweep + d.tipChord},
                             {Centre - half, d.wingY + d.rootChord}},
                            top, bottom);
      break;
    }
    case WingKind::Crescent: {
      std::vector<PointF> wing;
      constexpr int Steps = 8;
      // Both ends are included, giving nine points from root to tip. Squaring t curves the edge:
      // halfway out it has moved back by only a quarter of the sweep.
      for (int i = 0; i <= Steps; ++i) {
        const float t = static_cast<float>(i) / Steps;
        wing.push_back({Centre - half - (d.span - half) * t, d.wingY + d.sweep * t * t});
      }
      wing.push_back({Centre - d.span + 2.0f, d.wingY + d.sweep + d.tipChord});
      wing.push_back({Centre - half, d.wingY + d.rootChord});
      paint.MirroredPolygon(wing, top, bottom);
      break;
    }
    case WingKind::Biplane: {
      // The lower wing shows behind the upper one, joined to it by struts.
      const float lowerY = d.wingY + d.rootChord * 0.9f;
      paint.MirroredPolygon(TaperedWing(lowerY, half, d.span - 4.0f, d.rootChord, d.tipChord, d.sweep),
                            Darker(d.wingColor, 0.1f), Darker(d.wingColor, 0.35f));
      paint.MirroredPolygon(TaperedWing(d.wingY, half, d.span, d.rootChord, d.tipChord, d.sweep), top, bottom);
      // Struts come after both wings so that they stay visible on top. With wingY 50 and rootChord
      // 20 the lower wing starts at 68 and each strut runs from 67 to 72, bridging the overlap.
      for (const float out : {d.span * 0.45f, d.span - 8.0f}) {
        paint.MirroredLine({Centre - out, d.wingY + d.rootChord - 3.0f}, {Centre - out, lowerY + 4.0f}, 2.5f, d.accent);
      }
      break;
    }
    case WingKind::FlyingWing:
      // The halves meet on the centre line itself, not at the fuselage edge. The rear edge
      // zigzags: the point at 16% of the span lies 10 units ahead of its neighbours, so rootChord
      // has to be more than 10 to keep it behind the front of the wing.
      paint.MirroredPolygon({{Centre, d.wingY},
                             {Centre - d.span, d.wingY + d.sweep},
                             {Centre - d.span + 4.0f, d.wingY + d.sweep + d.tipChord},
                             {Centre - d.span * 0.62f, d.wingY + d.sweep},
                             {Centre - d.span * 0.36f, d.wingY + d.rootChord},
                             {Centre - d.span * 0.16f, d.wingY + d.rootChord - 10.0f},
                             {Centre, d.wingY + d.rootChord}},
                            top, bottom);
      break;
    case WingKind::XWing:
      // A pair swept forward ahead of the main pair swept back.
      paint.MirroredPolygon(TaperedWing(d.wingY - 14.0f, half, d.span * 0.8f, d.rootChord * 0.8f, d.tipChord,
                                        -d.sweep * 0.9f),
                            top, bottom);
      paint.MirroredPolygon(TaperedWing(d.wingY + 4.0f, half, d.span, d.rootChord, d.tipChord, d.sweep), top, bottom);
      break;
    case WingKind::Ring: {
      const PointF ringCentre{Centre, d.wingY + d.rootChord * 0.5f + 6.0f};
      // The wings end at the ring's radius instead of the full span: a span of 50 gives a ring of
      // 39.
      const float radius = d.span * 0.78f;
      paint.MirroredPolygon(TaperedWing(d.wingY, half, radius, d.rootChord, d.tipChord, d.sweep * 0.3f), top, bottom);
      paint.Disc(ringCentre, radius, top, bottom, radius - 7.0f);
      // This translucent band reaches from radius - 8 to radius - 6 and so straddles the ring's
      // inner edge at radius - 7.
      paint.Disc(ringCentre, radius - 6.0f, Faded(d.accent, 150), Faded(d.accent, 150), radius - 8.0f);
      break;
    }
  }
}

// Two stripes across each wing near the tip: the heavier planes of 11 - 20.
void DrawStripes(Painter& paint, const PlaneDesign& d) {
  for (const float share : {0.62f, 0.76f}) {
    // The same share places the stripe and sets the chord there. With bodyHalf 8 and span 48 the
    // stripes lie 32.8 and 38.4 out.
    const float out = d.bodyHalf + (d.span - d.bodyHalf) * share;
    const float y = LeadingEdgeAt(d, out);
    const float chord = d.rootChord + (d.tipChord - d.rootChord) * share;
    // The lower limit of 3 keeps the stripe's end behind its start at 2.5 on a thin wing: a chord
    // of 4 would otherwise end it at 1.5.
    paint.MirroredLine({Centre - out, y + 2.5f}, {Centre - out, y + std::max(chord - 2.5f, 3.0f)}, 3.0f,
                       Lighter(d.accent, 0.15f));
  }
}

void DrawPods(Painter& paint, const PlaneDesign& d) {
  const Color top = Lighter(d.accent, 0.2f);
  const Color bottom = Darker(d.accent, 0.3f);
  for (int pair = 0; pair < d.podPairs; ++pair) {
    // Pods are 8 wide and 11 apart, which leaves gaps of 3. With bodyHalf 8 the pairs sit 18, 29
    // and so on from the centre line, each starting 4 units ahead of the leading edge.
    const float out = d.bodyHalf + 10.0f + 11.0f * static_cast<float>(pair);
    const float y = LeadingEdgeAt(d, out);
    paint.MirroredBox({Centre - out, y + 6.0f}, {8.0f, 20.0f}, top, bottom);
  }
}

void DrawTipTanks(Painter& paint, const PlaneDesign& d) {
  const float y = d.wingY + d.sweep;
  // The tank is centred on the tip's edge, so half its width hangs outside the wing. Its extra 14
  // units of length stick out 7 at each end of the tip chord.
  paint.MirroredBox({Centre - d.span, y + d.tipChord * 0.5f}, {8.0f, d.tipChord + 14.0f}, Lighter(d.accent, 0.25f),
                    Darker(d.accent, 0.2f));
}

void DrawCanards(Painter& paint, const PlaneDesign& d) {
  // Placed and sized from the nose and body alone, so a change of wing span does not move them.
  const float y = d.nose + 24.0f;
  paint.MirroredPolygon(TaperedWing(y, d.bodyHalf - 1.0f, d.bodyHalf + 12.0f, 10.0f, 4.0f, 6.0f),
                        Lighter(d.wingColor, 0.1f), Darker(d.wingColor, 0.3f));
}

void DrawTail(Painter& paint, const PlaneDesign& d) {
  const Color top = d.wingColor;
  const Color bottom = Darker(d.wingColor, 0.28f);
  const Color fin = Darker(d.body, 0.45f);
  // The tail grows slowly with the wing: a span of 50 gives 21.
  const float span = 12.0f + d.span * 0.18f;
  const float y = d.tail - 18.0f;
  // A forward-swept wing counts as sweep 0 here, so its tail still leans back by 4.
  const float sweep = 4.0f + std::max(d.sweep, 0.0f) * 0.2f;
  switch (d.tailKind) {
    case TailKind::Conventional:
      paint.MirroredPolygon(TaperedWing(y, d.bodyHalf - 1.0f, span, 13.0f, 7.0f, sweep), top, bottom);
      break;
    case TailKind::Twin:
      paint.MirroredPolygon(TaperedWing(y, d.bodyHalf - 1.0f, span, 13.0f, 7.0f, sweep), top, bottom);
      paint.MirroredLine({Centre - d.bodyHalf - 3.0f, y - 6.0f}, {Centre - d.bodyHalf - 5.0f, y + 12.0f}, 4.0f, fin);
      break;
    case TailKind::V:
      paint.MirroredPolygon(TaperedWing(y - 2.0f, d.bodyHalf - 1.0f, span - 2.0f, 14.0f, 5.0f, sweep + 8.0f),
                            Darker(d.wingColor, 0.12f), Darker(d.wingColor, 0.4f));
      break;
    case TailKind::TwinBoom: {
      // The same distance out as the engines of WingProps, so on a design with both the booms line
      // up with them.
      const float out = d.bodyHalf + 14.0f;
      const float front = LeadingEdgeAt(d, out) - 6.0f;
      // Centre and height both follow from the boom's two ends, front and tail + 6: ends at 40 and
      // 110 give centre 75 and height 70.
      paint.MirroredBox({Centre - out, (front + d.tail + 6.0f) * 0.5f}, {7.0f, d.tail + 6.0f - front},
                        Lighter(d.body, 0.15f), Darker(d.body, 0.25f));
      paint.Polygon({{Centre - out, d.tail - 6.0f}, {Centre + out, d.tail - 6.0f}, {Centre + out, d.tail + 2.0f},
                     {Centre - out, d.tail + 2.0f}},
                    top, bottom);
      paint.MirroredLine({Centre - out, d.tail - 10.0f}, {Centre - out, d.tail + 4.0f}, 3.5f, fin);
      break;
    }
    case TailKind::None:
      break;
  }
}

void DrawFuselage(Painter& paint, const PlaneDesign& d) {
  const float h = d.bodyHalf;
  const float length = d.tail - d.nose;
  // One closed outline from the nose down the right side and back up the left. Its points are
  // already symmetric, so it is not mirrored.
  const std::vector<PointF> body = {{Centre, d.nose},
                                    {Centre + h * 0.75f, d.nose + length * 0.12f},
                                    {Centre + h, d.nose + length * 0.3f},
                                    {Centre + h, d.nose + length * 0.8f},
                                    {Centre + h * 0.6f, d.tail},
                                    {Centre - h * 0.6f, d.tail},
                                    {Centre - h, d.nose + length * 0.8f},
                                    {Centre - h, d.nose + length * 0.3f},
                                    {Centre - h * 0.75f, d.nose + length * 0.12f}};
  // Drawn before the fill, which then covers the part of the line that falls inside the body and
  // leaves a dark rim.
  paint.Line(body, 3.0f, Darker(d.body, 0.55f), true);
  paint.Polygon(body, Lighter(d.body, 0.22f), Darker(d.body, 0.22f));
  // A fin along the spine, unless the tail has its own.
  if (d.tailKind == TailKind::Conventional || d.tailKind == TailKind::None) {
    paint.Line({{Centre, d.tail - 26.0f}, {Centre, d.tail - 2.0f}}, 3.5f, Darker(d.body, 0.45f));
  }
  paint.Line({{Centre, d.nose + length * 0.34f}, {Centre, d.nose + length * 0.7f}}, 2.0f, d.accent);
  // The minimum keeps the canopy readable on slim bodies: h = 6 would give 3.72 and gets 4.5,
  // while h = 10 gives 6.2.
  const float canopy = std::max(4.5f, h * 0.62f);
  paint.Disc({Centre, d.nose + length * 0.2f}, canopy, {225, 246, 255, 255}, {45, 105, 165, 255});
}

// The x of each jet exhaust.
std::vector<float> Exhausts(const PlaneDesign& d) {
  // Propeller designs get an empty list, which is how DrawFlames draws nothing for them without a
  // check of its own.
  if (d.engines == EngineKind::Jet) return {Centre};
  if (d.engines != EngineKind::TwinJet) return {};
  // At least 3.5 either side keeps the two nozzles, of radius 3.2, from overlapping on a slim
  // body.
  const float offset = std::max(d.bodyHalf * 0.45f, 3.5f);
  return {Centre - offset, Centre + offset};
}

// Flames behind the exhausts of 21 - 30, under the fuselage's end.
void DrawFlames(Painter& paint, const PlaneDesign& d) {
  for (const float x : Exhausts(d)) {
    // The bottom colour has alpha 0, so the flame fades out towards its point 14 units behind the
    // tail.
    paint.Polygon({{x - 3.5f, d.tail}, {x + 3.5f, d.tail}, {x, d.tail + 14.0f}}, {255, 245, 170, 255},
                  {255, 90, 20, 0});
    paint.Disc({x, d.tail + 2.0f}, 6.0f, {255, 250, 210, 255}, {255, 140, 40, 0});
  }
}

// Propellers in front of what they pull, or the jets' nozzles.
void DrawPropulsion(Painter& paint, const PlaneDesign& d) {
  const Color blur{210, 215, 225, 95};
  const Color blade = Darker(d.accent, 0.2f);
  const Color spinner = Lighter(d.accent, 0.3f);
  switch (d.engines) {
    case EngineKind::NoseProp:
      // Blur, blade, then spinner: the hub has to come last to cover the middle of the blade.
      paint.Disc({Centre, d.nose + 1.0f}, 17.0f, blur, Faded(blur, 40));
      paint.Line({{Centre - 16.0f, d.nose + 1.0f}, {Centre + 16.0f, d.nose + 1.0f}}, 3.0f, blade);
      paint.Disc({Centre, d.nose + 1.0f}, 4.5f, spinner, d.accent);
      break;
    case EngineKind::WingProps: {
      const float out = d.bodyHalf + 14.0f;
      const float y = LeadingEdgeAt(d, out);
      // The engine body spans y - 6 to y + 18, so the propeller at y - 7 turns just ahead of its
      // front end.
      paint.MirroredBox({Centre - out, y + 6.0f}, {9.0f, 24.0f}, Lighter(d.body, 0.15f), Darker(d.body, 0.3f));
      paint.MirroredDisc({Centre - out, y - 7.0f}, 11.0f, blur, Faded(blur, 40));
      paint.MirroredLine({Centre - out - 10.0f, y - 7.0f}, {Centre - out + 10.0f, y - 7.0f}, 2.5f, blade);
      paint.MirroredDisc({Centre - out, y - 7.0f}, 3.5f, spinner, d.accent);
      break;
    }
    case EngineKind::Jet:
    case EngineKind::TwinJet:
      for (const float x : Exhausts(d)) paint.Disc({x, d.tail - 1.0f}, 3.2f, {40, 40, 48, 255}, {20, 20, 26, 255});
      break;
  }
}

}  // namespace

engine::ArtShape PlaneArt(int level) {
  // Levels outside the table borrow the nearest design: 0 draws level 1.
  const int clamped = std::clamp(level, 1, PlaneLevels);
  const PlaneDesign& d = PlaneDesignOf(clamped);
  engine::ArtShape art{.width = Size, .height = Size, .layers = {}};
  Painter paint(art);
  if (clamped >= FirstHaloLevel) {
    // Runs from 110 at level 26 to 210 at level 30. Level 32 would reach 260 and no longer fit the
    // byte, so a longer table needs a smaller step.
    const auto strength = static_cast<std::uint8_t>(110 + 25 * (clamped - FirstHaloLevel));
    // Added first so that the plane covers it. With centre y 66 and radius 62 it ends exactly at
    // the canvas edge, 128.
    paint.Disc({Centre, 66.0f}, 62.0f, Faded(d.accent, strength), Faded(d.accent, 0));
  }
  DrawWing(paint, d);
  if (clamped >= FirstStripedLevel && clamped < FirstGlowingLevel) DrawStripes(paint, d);
  DrawPods(paint, d);
  if (d.tipTanks) DrawTipTanks(paint, d);
  DrawTail(paint, d);
  if (d.canards) DrawCanards(paint, d);
  if (clamped >= FirstGlowingLevel) DrawFlames(paint, d);
  // Comes after the wing, tail, canards and flames because it hides their inner ends, and before
  // the propulsion, whose nozzles and nose propeller must show on top of it.
  DrawFuselage(paint, d);
  DrawPropulsion(paint, d);
  return art;
}
