#include "engine/render/art_triangles.h"

#include "engine/render/shape_mesh.h"
#include "engine/render/surface_ptr.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// The art filler must give, bit for bit, what SDL's software renderer gives for the same
// triangles (the pixels every texture and digest of the game holds): each case draws a mesh both
// ways over the same background and compares every pixel. The reference is the x86 build of
// SDL 2.26 this machine runs, whose blender the filler follows.
namespace engine {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;

std::vector<std::uint32_t> ThroughSdl(const std::vector<std::uint32_t>& background, const ShapeMesh& mesh) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  EXPECT_EQ(surface->pitch, kWidth * 4);
  std::copy(background.begin(), background.end(), static_cast<std::uint32_t*>(surface->pixels));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> vertices;
  for (const Vertex& v : mesh.vertices) {
    vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0, 0}});
  }
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
  SDL_RenderFlush(renderer);
  SDL_DestroyRenderer(renderer);
  const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
  return {pixels, pixels + kWidth * kHeight};
}

std::vector<std::uint32_t> ThroughFiller(std::vector<std::uint32_t> background, const ShapeMesh& mesh) {
  FillTriangles({.pixels = background, .width = kWidth, .height = kHeight}, mesh.vertices, mesh.indices);
  return background;
}

void ExpectSamePixels(const std::vector<std::uint32_t>& background, const ShapeMesh& mesh, const char* what) {
  const std::vector<std::uint32_t> expected = ThroughSdl(background, mesh);
  const std::vector<std::uint32_t> actual = ThroughFiller(background, mesh);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(actual[i], expected[i]) << what << ": pixel (" << i % kWidth << ", " << i / kWidth << ")";
  }
}

class Cases {
 public:
  explicit Cases(unsigned seed) : random_(seed) {}

  float Coordinate(float limit) { return std::uniform_real_distribution<float>(-8.0f, limit + 8.0f)(random_); }
  // Whole, half and arbitrary positions: corners on pixel edges are where the rules bite.
  PointF Point() {
    PointF p{Coordinate(kWidth), Coordinate(kHeight)};
    switch (Pick(3)) {
      case 0: return {std::round(p.x), std::round(p.y)};
      case 1: return {std::round(p.x) + 0.5f, std::round(p.y) + 0.5f};
      default: return p;
    }
  }
  // Opaque, invisible and partly see-through, as the art's colours are.
  Color Colour() {
    const std::uint8_t alphas[] = {0, 255, 1, 128, 254};
    const int alpha_pick = Pick(6);
    return {Byte(), Byte(), Byte(), alpha_pick < 5 ? alphas[alpha_pick] : Byte()};
  }
  std::vector<std::uint32_t> Background() {
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    const bool clear = Pick(2) == 0;
    for (std::uint32_t& p : pixels) p = clear ? 0 : static_cast<std::uint32_t>(random_());
    return pixels;
  }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

 private:
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Pick(256)); }
  std::mt19937 random_;
};

int Add(ShapeMesh& mesh, PointF p, Color c) {
  mesh.vertices.push_back({.position = p, .color = c, .uv = {}});
  return static_cast<int>(mesh.vertices.size()) - 1;
}

TEST(ArtTriangles, LooseTrianglesMatchTheSoftwareRenderer) {
  Cases cases(19);
  for (int round = 0; round < 300; ++round) {
    ShapeMesh mesh;
    const int triangles = 1 + cases.Pick(4);
    for (int t = 0; t < triangles; ++t) {
      const bool flat = cases.Pick(2) == 0;
      const Color c = cases.Colour();
      const int a = Add(mesh, cases.Point(), c);
      const int b = Add(mesh, cases.Point(), flat ? c : cases.Colour());
      const int d = Add(mesh, cases.Point(), flat ? c : cases.Colour());
      mesh.indices.insert(mesh.indices.end(), {a, b, d});
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSamePixels(cases.Background(), mesh, "loose triangles"));
  }
}

// Two triangles that share an edge: an axis-aligned rectangle of one colour is filled as a
// rectangle by the renderer (other rounding, other blend), anything else as two triangles.
TEST(ArtTriangles, PairsThatMayFormARectangleMatchTheSoftwareRenderer) {
  Cases cases(10);
  for (int round = 0; round < 400; ++round) {
    ShapeMesh mesh;
    const PointF p = cases.Point();
    const PointF q = cases.Point();
    const Color c = cases.Colour();
    const bool uniform = cases.Pick(4) != 0;
    const int corners[4] = {Add(mesh, {p.x, p.y}, c), Add(mesh, {q.x, p.y}, uniform ? c : cases.Colour()),
                            Add(mesh, {q.x, q.y}, c), Add(mesh, {p.x, q.y}, c)};
    // Either diagonal, either winding, and sometimes a third triangle after the pair.
    const int turn = cases.Pick(4);
    const auto corner = [&](int i) { return corners[(i + turn) % 4]; };
    if (cases.Pick(2) == 0) {
      mesh.indices.insert(mesh.indices.end(), {corner(0), corner(1), corner(2), corner(0), corner(2), corner(3)});
    } else {
      mesh.indices.insert(mesh.indices.end(), {corner(2), corner(1), corner(0), corner(3), corner(2), corner(0)});
    }
    if (cases.Pick(3) == 0) {
      const int extra = Add(mesh, cases.Point(), cases.Colour());
      mesh.indices.insert(mesh.indices.end(), {corner(1), corner(3), extra});
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSamePixels(cases.Background(), mesh, "a pair of triangles"));
  }
}

TEST(ArtTriangles, TheArtsLayersMatchTheSoftwareRenderer) {
  // Fans (discs, rounded boxes), rings, strokes with their round joints and clipped polygons,
  // with gradients, drawn in one go as the art is.
  const ArtShape shape{
      .width = kWidth,
      .height = kHeight,
      .layers = {RoundedRectLayer{.rect = {2, 3, 30, 20}, .corner_radius = 6, .top = {200, 40, 40, 255},
                                  .bottom = {40, 40, 200, 255}},
                 RoundedRectLayer{.rect = {5, 5, 10, 10}, .corner_radius = 0, .top = {0, 255, 0, 160},
                                  .bottom = {0, 255, 0, 160}},
                 CircleLayer{.centre = {20, 15}, .radius = 11, .inner = {255, 255, 255, 255},
                             .outer = {255, 200, 0, 90}},
                 CircleLayer{.centre = {30, 22}, .radius = 14, .inner = {0, 0, 0, 120}, .outer = {0, 0, 0, 120},
                             .inner_radius = 9},
                 StrokeLayer{.points = {{3, 27}, {20, 27}, {20, 4}, {37, 12}}, .width = 2.5f,
                             .color = {20, 20, 60, 200}},
                 PolygonLayer{.points = {{-4, -4}, {44, 6}, {30, 34}, {12, 10}}, .top = {90, 0, 90, 70},
                              .bottom = {0, 90, 90, 230}, .colors = {}}}};
  ShapeMesh mesh = Tessellate(shape);
  ExpectSamePixels(std::vector<std::uint32_t>(kWidth * kHeight, 0), mesh, "the layers");
  for (Vertex& v : mesh.vertices) v.position = {v.position.x * 0.5f, v.position.y * 0.5f};
  ExpectSamePixels(std::vector<std::uint32_t>(kWidth * kHeight, 0), mesh, "the layers at half size");
}

}  // namespace
}  // namespace engine
