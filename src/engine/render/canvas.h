#pragma once
// One drawing API over two backends: the window's SDL renderer, or (headless) the software canvas
// drawing into a surface of the logical size, which gives the same pixels on every run and so
// serves golden screenshots (see software/software_canvas.h). Everything is in logical pixels;
// the window backend letterboxes the logical screen into the window.
//
// A frame is BeginFrame, draws, then Present (SaveScreenshot, when wanted, before Present).

#include "engine/render/draw_types.h"
#include "engine/render/nine_slice.h"
#include "engine/render/sprite_quad.h"
#include "engine/render/texture_handle.h"
#include "engine/render/texture_store.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Window;
namespace software {
class SoftwareCanvas;
}

class Canvas {
 public:
  // Headless canvas of `width` x `height` logical pixels; throws RenderError on failure.
  Canvas(int width, int height);
  // Canvas on the window's renderer (accelerated when available, else software); `vsync`
  // waits for the display in Present. The window must outlive the canvas.
  explicit Canvas(Window& window, bool vsync = true);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const { return width_; }    // logical pixels
  int Height() const { return height_; }  // logical pixels
  bool IsHeadless() const { return window_ == nullptr; }

  // Starts a frame: follows the window size, paints the bars black and the screen `background`.
  void BeginFrame(Color background);

  // Draws a texture; a stale or empty handle draws nothing, reports a warning and returns false.
  bool DrawTexture(TextureHandle texture, const SpriteDraw& draw);
  // Draws a panel texture stretched to draw.dest with its border kept (see nine_slice.h); a
  // stale handle draws nothing, warns and returns false.
  bool DrawNineSlice(TextureHandle texture, const NineSliceDraw& draw);
  // Fills a rectangle, blending by the colour's alpha.
  void FillRect(const RectF& rect, Color color);
  // Draws triangles with per-vertex colours (and the texture's texels when given); `indices`
  // picks vertices three by three, or, when empty, the vertices are taken in threes.
  void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                    TextureHandle texture = {});

  // Restricts drawing to `rect` (a scroll view's viewport) until ClearClip.
  void SetClip(const RectF& rect);
  void ClearClip();

  // Shows the frame in the window; headless, it does nothing.
  void Present();

  // The current frame as ARGB8888 pixels, row by row (the whole target: logical size headless,
  // window pixels otherwise). Call before Present; it ends a clip set with SetClip.
  std::vector<std::uint32_t> ReadPixels(int* width, int* height);
  // Writes the current frame to a PNG; throws RenderError when it cannot. Call before Present.
  void SaveScreenshot(const std::string& path);

  // Copies the pixels of `surface` into a new texture owned by the canvas.
  TextureHandle CreateTexture(SDL_Surface* surface);
  // Copies `width` x `height` ARGB pixels (row after row, no gaps) into a new texture.
  TextureHandle CreateTexture(const std::uint32_t* pixels, int width, int height);
  // Makes room for `count` more textures at once, small ones (a label) without reaching the heap
  // when headless (see TextureStore::Reserve).
  void ReserveTextures(int count) { textures_.Reserve(count, software_ != nullptr); }
  // Frees a texture now; returns false for a stale or empty handle.
  bool ReleaseTexture(TextureHandle texture);
  bool IsLive(TextureHandle texture) const { return textures_.IsLive(texture); }
  TextureStore::Size TextureSize(TextureHandle texture) const { return textures_.SizeOf(texture); }
  int LiveTextureCount() const { return textures_.LiveCount(); }

 private:
  // Whether `texture` is live; warns when it is not.
  bool IsDrawable(TextureHandle texture) const;
  // The window's texture of a live `texture`, multiplied by `tint` when drawn.
  SDL_Texture* Tinted(TextureHandle texture, Color tint);
  SDL_Texture* NativeForGeometry(TextureHandle texture);
  void ApplyLetterbox();
  void ResetToWholeTarget();

  Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target, owned
  SDL_Renderer* renderer_ = nullptr;
  int width_;
  int height_;
  TextureStore textures_;
  std::unique_ptr<software::SoftwareCanvas> software_;  // headless drawing; the renderer draws geometry
};

}  // namespace engine
