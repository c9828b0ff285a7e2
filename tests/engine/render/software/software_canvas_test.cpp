// The headless canvas draws with its own arithmetic; SDL's software renderer drew the golden
// screenshots before it. Both draw the same calls here, and every pixel must agree.

#include "engine/render/canvas.h"
#include "engine/render/surface_ptr.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// Shared by both canvases, whose pixels are compared index by index. The sprites' positions in the
// tests are chosen around this frame of 160 x 120.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// The calls the canvas used to make on SDL's software renderer, on a surface of its own.
class SdlReference {
 public:
  SdlReference() {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    // Draws straight into surface_, so the surface must outlive the renderer.
    renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // Textures go before the renderer that made them. surface_ is released last, as a member, after
  // this body has run.
  ~SdlReference() {
    for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
  }
  SdlReference(const SdlReference&) = delete;
  SdlReference& operator=(const SdlReference&) = delete;

  // Returns the texture's place in the list, which is the number Draw takes. The texels are copied
  // into the texture, so the caller may free the surface afterwards.
  int AddTexture(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_.push_back(texture);
    return static_cast<int>(textures_.size() - 1);
  }
  // The clip has to go first, or the background fill would be cut by one left from the frame
  // before. The clear writes opaque black without blending, and the background is then blended
  // over it, so a translucent background comes out darker.
  void BeginFrame(Color background) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    FillRect({0, 0, kWidth, kHeight}, background);
  }
  void Draw(int texture, const SpriteDraw& draw) {
    SDL_Texture* native = textures_[static_cast<std::size_t>(texture)];
    int w = 0;
    int h = 0;
    SDL_QueryTexture(native, nullptr, nullptr, &w, &h);
    const Color tint = WithAlpha(draw.tint, draw.alpha);
    // Colour and alpha modulation stay with the texture between draws, so they are set each time,
    // even for a plain white tint; otherwise the tint of an earlier sprite would carry over.
    SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(native, tint.a);
    // The quad comes from the engine's ComputeSpriteQuad; SDL only decides how that quad turns
    // into pixels.
    const SpriteQuad quad = ComputeSpriteQuad(draw, w, h);
    if (!quad.visible) return;
    const SDL_Rect source{quad.source.x, quad.source.y, quad.source.w, quad.source.h};
    const SDL_FRect dest{quad.dest.x, quad.dest.y, quad.dest.w, quad.dest.h};
    const SDL_FPoint pivot{quad.pivot.x, quad.pivot.y};
    // The cast relies on Flip having SDL's values: 0 for none, 1 for horizontal, 2 for vertical,
    // and 3, both bits, for Flip::Both.
    SDL_RenderCopyExF(renderer_, native, &source, &dest, draw.rotation_degrees, &pivot,
                      static_cast<SDL_RendererFlip>(draw.flip));
  }
  void FillRect(const RectF& rect, Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_FRect native{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &native);
  }
  void SetClip(const RectF& rect) {
    // The corner is rounded down and the size up, each on its own: {30.5, 25.2, 60.3, 40.6}
    // becomes {30, 25, 61, 41}. Rounding the far edges instead could give another size.
    const SDL_Rect native{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                          static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
    SDL_RenderSetClipRect(renderer_, &native);
  }
  void ClearClip() { SDL_RenderSetClipRect(renderer_, nullptr); }
  // Copies the surface as one run of pixels, which holds as long as rows have no padding: 160
  // pixels of 4 bytes are 640 bytes a row.
  std::vector<std::uint32_t> Pixels() const {
    const auto* first = static_cast<const std::uint32_t*>(surface_->pixels);
    return {first, first + kWidth * kHeight};
  }

 private:
  SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> textures_;
};

// Texels of every alpha, fully transparent and opaque runs included, so that each blending
// rule and each shortcut of the fast paths is reached.
SurfacePtr NoisyTexture(int width, int height, std::mt19937& random) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  std::uniform_int_distribution<std::uint32_t> any;
  for (int i = 0; i < width * height; ++i) {
    std::uint32_t pixel = any(random);
    // One texel in five becomes fully transparent and one in five opaque; the rest keep their
    // random alpha. The transparent ones keep their random colour, so a path that lets it through
    // shows up as a difference.
    const std::uint32_t kind = pixel % 5;
    if (kind == 0) pixel &= 0x00ffffffu;
    if (kind == 1) pixel |= 0xff000000u;
    pixels[i] = pixel;
  }
  return surface;
}

// Sends each call to the canvas and to the SDL reference in the same order. Tests should draw
// through these methods only, since a call made on one side alone would leave clip or pixels out
// of step.
struct Both {
  Canvas canvas{kWidth, kHeight};
  SdlReference sdl;
  std::vector<TextureHandle> handles;

  // Both lists grow together, so one index names the same texture on either side.
  void Add(SDL_Surface* surface) {
    handles.push_back(canvas.CreateTexture(surface));
    sdl.AddTexture(surface);
  }
  void Begin(Color background) {
    canvas.BeginFrame(background);
    sdl.BeginFrame(background);
  }
  void Draw(int texture, const SpriteDraw& draw) {
    canvas.DrawTexture(handles[static_cast<std::size_t>(texture)], draw);
    sdl.Draw(texture, draw);
  }
  void Fill(const RectF& rect, Color color) {
    canvas.FillRect(rect, color);
    sdl.FillRect(rect, color);
  }
  void Clip(const RectF& rect) {
    canvas.SetClip(rect);
    sdl.SetClip(rect);
  }
  void Unclip() {
    canvas.ClearClip();
    sdl.ClearClip();
  }
  // The number of pixels that differ (the canvas's clip ends here, as it does on SDL's).
  int Differences() {
    int w = 0;
    int h = 0;
    const std::vector<std::uint32_t> ours = canvas.ReadPixels(&w, &h);
    const std::vector<std::uint32_t> theirs = sdl.Pixels();
    sdl.ClearClip();
    int count = 0;
    // Compares whole 32-bit values, alpha byte included and with no tolerance: a channel off by
    // one counts as a differing pixel.
    for (std::size_t i = 0; i < ours.size(); ++i) count += ours[i] != theirs[i] ? 1 : 0;
    return count;
  }
};

class SoftwareCanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed gives the same texels on each run, so a failing case can be repeated.
    std::mt19937 random(7);
    // 64 x 48 and 30 x 20 are the usual sprites; 1 x 1, 1 x 9 and 9 x 1 the edge cases of the
    // stretcher and the rotozoomer.
    const int sizes[][2] = {{64, 48}, {30, 20}, {1, 1}, {1, 9}, {9, 1}, {2, 2}};
    // The place in the list above is the texture number used by the tests: 0 is 64 x 48, 1 is 30 x
    // 20, 2 is 1 x 1, 3 is 1 x 9, 4 is 9 x 1 and 5 is 2 x 2. The surface is freed once Add
    // returns.
    for (const auto& size : sizes) both_.Add(NoisyTexture(size[0], size[1], random).get());
  }
  Both both_;
};

struct DrawCase {
  const char* name;
  int texture;
  SpriteDraw draw;
};

TEST_F(SoftwareCanvasTest, CopiesLikeSdl) {
  const Color gold{250, 200, 60, 255};
  // The places are picked for their rounding. In the "negative corner" case the sprite starts at
  // -4.6 - 10.25 = -14.85 and -2.2 - 6.25 = -8.45, which truncates to -14 and -8, where rounding
  // down would give -15 and -9. The narrowest sprite spans 79.7 to 80.3, less than a whole pixel.
  const DrawCase cases[] = {
      {"own size", 0, {.centre = {80, 60}}},
      {"own size between pixels", 0, {.centre = {80.7f, 60.4f}}},
      {"own size half out of the frame", 0, {.centre = {5, 3}}},
      {"own size past the far corner", 1, {.centre = {158.2f, 119.9f}}},
      {"smaller", 0, {.centre = {80, 60}, .size = {29.76f, 21.3f}}},
      {"larger", 1, {.centre = {80, 60}, .size = {97.5f, 61}}},
      {"stretched out of the left edge", 0, {.centre = {10, 60}, .size = {40, 30}}},
      {"stretched out of the bottom edge", 1, {.centre = {80, 118}, .size = {70, 44}}},
      {"negative corner truncates towards zero", 1, {.centre = {-4.6f, -2.2f}, .size = {20.5f, 12.5f}}},
      {"tinted", 0, {.centre = {80, 60}, .tint = gold}},
      {"faded", 0, {.centre = {80, 60}, .alpha = 0.45f}},
      {"tinted, faded and stretched", 1, {.centre = {70, 50}, .size = {46, 28}, .tint = {150, 150, 150, 200}, .alpha = 0.8f}},
      {"invisible", 0, {.centre = {80, 60}, .alpha = 0}},
      {"a single texel stretched", 2, {.centre = {80, 60}, .size = {13, 7}}},
      {"a column stretched", 3, {.centre = {80, 60}, .size = {5, 31}}},
      {"a row stretched", 4, {.centre = {80, 60}, .size = {33, 3}}},
      {"filled from the left", 0, {.centre = {80, 60}, .size = {50, 30}, .fill = Fill::FromLeft, .fill_amount = 0.62f}},
      {"part of the texture", 0, {.centre = {80, 60}, .size = {40, 40}, .source = {10, 5, 20, 30}}},
      {"turned", 0, {.centre = {80, 60}, .rotation_degrees = 13.761f}},
      {"turned back and stretched", 1, {.centre = {80, 60}, .size = {11.52f, 26.88f}, .rotation_degrees = -8.067f}},
      {"turned, tinted, half out", 0, {.centre = {150, 10}, .size = {40, 40}, .rotation_degrees = 200, .tint = gold}},
      {"quarter turn", 1, {.centre = {80, 60}, .rotation_degrees = 90}},
      {"half turn, stretched", 1, {.centre = {80, 60}, .size = {41, 23}, .rotation_degrees = 180}},
      {"three quarters back", 0, {.centre = {80, 60}, .rotation_degrees = -90}},
      {"whole turn draws unturned", 0, {.centre = {80, 60}, .size = {50, 30}, .rotation_degrees = 360}},
      {"mirrored", 0, {.centre = {80, 60}, .flip = Flip::Horizontal}},
      {"mirrored both ways, stretched", 1, {.centre = {80, 60}, .size = {45, 33}, .flip = Flip::Both}},
      {"mirrored and turned", 0, {.centre = {80, 60}, .rotation_degrees = 33, .flip = Flip::Vertical}},
      {"mirrored, quarter turn", 1, {.centre = {80, 60}, .rotation_degrees = 270, .flip = Flip::Horizontal}},
      {"turned single texel", 2, {.centre = {80, 60}, .size = {9, 9}, .rotation_degrees = 30}},
      {"turned tiny", 5, {.centre = {80, 60}, .size = {3, 3}, .rotation_degrees = 45}},
      {"narrower than a pixel", 0, {.centre = {80, 60}, .size = {0.6f, 30}}},
  };
  for (const DrawCase& each : cases) {
    // Starts over for each case, so a difference in one does not spill into the next and each is
    // reported under its own name.
    both_.Begin({18, 28, 52, 255});
    both_.Draw(1, {.centre = {80, 60}, .size = {150, 110}});  // something to blend over
    both_.Draw(each.texture, each.draw);
    EXPECT_EQ(both_.Differences(), 0) << each.name;
  }
}

TEST_F(SoftwareCanvasTest, FillsAndClipsLikeSdl) {
  struct Step {
    const char* name;
    RectF clip;  // w == 0: no clip
    // w == 0: no fill
    RectF fill;
    Color color;
    SpriteDraw draw;  // centre.x == 0: no sprite
  };
  // The clip that starts at (140, 100) keeps only its 20 x 20 corner inside the frame. The one at
  // (400, 400) keeps nothing, and that must hide every draw rather than count as no clip.
  const Step steps[] = {
      {"translucent fill", {}, {10.5f, 10.9f, 50.2f, 30.7f}, {255, 255, 255, 128}, {}},
      {"opaque fill", {}, {-5, -5, 30, 30}, {200, 10, 20, 255}, {}},
      {"thinner than a pixel", {}, {40, 40, 0.3f, 20}, {0, 255, 0, 200}, {}},
      {"clipped fill", {20, 20, 50, 40}, {0, 0, 160, 120}, {10, 20, 250, 100}, {}},
      {"clipped copy", {30.5f, 25.2f, 60.3f, 40.6f}, {}, {}, {.centre = {60, 50}}},
      {"clipped stretch is stretched again inside", {30, 25, 61, 41}, {}, {}, {.centre = {60, 50}, .size = {90, 70}}},
      {"clipped stretch leaving the frame", {0, 0, 50, 50}, {}, {}, {.centre = {5, 5}, .size = {60, 40}}},
      {"clipped turn", {40, 30, 40, 40}, {}, {}, {.centre = {60, 50}, .rotation_degrees = 21}},
      {"clip beyond the frame", {140, 100, 100, 100}, {}, {}, {.centre = {150, 110}, .size = {40, 40}}},
      {"clip outside the frame draws nothing", {400, 400, 10, 10}, {0, 0, 160, 120}, {9, 9, 9, 255},
       {.centre = {80, 60}}},
  };
  for (const Step& step : steps) {
    both_.Begin({40, 60, 90, 255});
    if (step.clip.w > 0) both_.Clip(step.clip);
    // Fill comes before sprite, so a step that has both would show the sprite on top.
    if (step.fill.w != 0) both_.Fill(step.fill, step.color);
    if (step.draw.centre.x != 0) both_.Draw(0, step.draw);
    both_.Unclip();
    EXPECT_EQ(both_.Differences(), 0) << step.name;
  }
  // At alpha 100 of 255, a channel of 10 ends up near 4.
  both_.Begin({10, 10, 10, 100});  // a translucent background blends over black
  EXPECT_EQ(both_.Differences(), 0) << "translucent background";
}

// Many frames of random calls, some repeated between frames so that kept stretches are drawn.
TEST_F(SoftwareCanvasTest, RandomFramesMatchSdl) {
  // Seeded, so the frame number in a failure message leads to the same calls on the next run.
  std::mt19937 random(2024);
  // The ranges reach 30 past each side of the frame, so some sprites are cut by an edge and some
  // miss it altogether.
  std::uniform_real_distribution<float> x(-30, 190);
  std::uniform_real_distribution<float> y(-30, 150);
  std::uniform_real_distribution<float> size(0.5f, 90);
  std::uniform_int_distribution<int> texture(0, 5);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> kind(0, 9);
  std::vector<SpriteDraw> repeated;
  // Drawn once, before the loop, so these six sizes come back unchanged in later frames. Braces
  // evaluate their parts from left to right, which fixes the order in which the random numbers are
  // used.
  for (int i = 0; i < 6; ++i) repeated.push_back({.centre = {x(random), y(random)}, .size = {size(random), size(random)}});
  for (int frame = 0; frame < 40; ++frame) {
    both_.Begin({18, 28, 52, 255});
    // The texture alternates between 0 and 1, so each pair of texture and size returns every
    // second frame. These come before the random calls, while no clip is set.
    for (const SpriteDraw& draw : repeated) both_.Draw(frame % 2, draw);
    for (int call = 0; call < 25; ++call) {
      const Color color{static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                        static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random))};
      // Of the ten kinds, 0 fills, 1 clips, 2 unclips and 3 to 9 draw a sprite: 3 at its own size,
      // 4 stretched, 5 turned, 6 mirrored, 7 and 9 tinted, 8 tinted and turned. All but 3 are
      // stretched too.
      const int what = kind(random);
      if (what == 0) {
        both_.Fill({x(random), y(random), size(random), size(random)}, color);
      } else if (what == 1) {
        // Stays in force for the calls that follow, until another clip, an unclip or the end of
        // the frame. Doubling the size lets more of them show.
        both_.Clip({x(random), y(random), size(random) * 2, size(random) * 2});
      } else if (what == 2) {
        both_.Unclip();
      } else {
        SpriteDraw draw{.centre = {x(random), y(random)}, .tint = what > 6 ? color : kWhite};
        if (what != 3) draw.size = {size(random), size(random)};
        // Maps a size of 0.5 to 90 onto angles from -178 to 180 degrees.
        if (what == 5 || what == 8) draw.rotation_degrees = size(random) * 4 - 180;
        // Cycles through 1, 2 and 3, so a flip of 0, which mirrors nothing, does not come up.
        if (what == 6) draw.flip = static_cast<Flip>(1 + call % 3);
        both_.Draw(texture(random), draw);
      }
    }
    // A random clip may still be set here.
    both_.Unclip();
    // Ends the test at the first frame that differs, whose number is then the one to look into.
    ASSERT_EQ(both_.Differences(), 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace engine
