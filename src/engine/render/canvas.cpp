/*
 * Draws sprites, nine-slices, rectangles and triangles either to a window through an SDL renderer
 * or, headless, into an ARGB surface in memory. The headless constructor sets software_, and
 * drawing calls test it to choose between the software canvas and SDL; triangles go through SDL in
 * both cases, onto the same pixels. Textures live in textures_ and callers hold handles, which are
 * checked before use. In a window, BeginFrame sets up the letterbox that later draws rely on, and
 * Present shows the result.
 */
#include "engine/render/canvas.h"

#include "engine/render/letterbox.h"
#include "engine/render/presentation_warnings.h"
#include "engine/render/render_error.h"
#include "engine/render/surface_ptr.h"
#include "engine/render/software/software_canvas.h"
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// DrawGeometry hands SDL pointers to Color as if they were SDL_Color, so the two layouts must
// agree.
static_assert(sizeof(Color) == sizeof(SDL_Color));
static_assert(offsetof(Color, a) == offsetof(SDL_Color, a));

SDL_Rect ToSdl(const TexelRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

// Flip is read as a set of bits, so both directions can be on at once.
SDL_RendererFlip ToSdl(Flip flip) {
  int flags = SDL_FLIP_NONE;
  if ((static_cast<unsigned>(flip) & static_cast<unsigned>(Flip::Horizontal)) != 0) flags |= SDL_FLIP_HORIZONTAL;
  if ((static_cast<unsigned>(flip) & static_cast<unsigned>(Flip::Vertical)) != 0) flags |= SDL_FLIP_VERTICAL;
  return static_cast<SDL_RendererFlip>(flags);
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
}

// SDL takes a copy as turned unless it is neither mirrored nor turned by whole turns.
bool IsTurned(float degrees, Flip flip) {
  const double angle = degrees;
  // Dividing by 360 leaves no fraction for whole turns: 720 gives 2 on both sides, while 90 gives
  // 0 against 0.25 and counts as turned.
  return flip != Flip::None || static_cast<int>(angle / 360) != angle / 360;
}

// Returns the surface itself when it is already ARGB8888. Otherwise the result belongs to
// `converted`, which has to stay alive as long as the returned pointer is used.
SDL_Surface* AsArgb(SDL_Surface* surface, SurfacePtr& converted) {
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) throw SdlFailure("A texture's pixels could not be converted");
  return converted.get();
}

}  // namespace

// The SDL renderer and the software canvas are both set on surface_'s pixels, so triangles drawn
// by one and sprites drawn by the other land in a single image.
Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) throw SdlFailure("The headless canvas surface could not be created");
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    // The destructor does not run when a constructor throws, so the surface is freed by hand,
    // after the error has been made and before it is thrown.
    RenderError error = SdlFailure("The software renderer could not be created");
    SDL_FreeSurface(surface_);
    throw error;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // SDL's pitch counts bytes and the span's stride counts pixels, four bytes each: a pitch of 3200
  // is a stride of 800.
  software_ = std::make_unique<software::SoftwareCanvas>(software::PixelSpan{
      static_cast<std::uint32_t*>(surface_->pixels), width, height, surface_->pitch / 4});
}

Canvas::Canvas(Window& window, bool vsync)
    : window_(&window), width_(window.LogicalWidth()), height_(window.LogicalHeight()) {
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_ = SDL_CreateRenderer(window.Native(), -1, SDL_RENDERER_ACCELERATED | sync);
  // The second attempt asks for a software renderer and leaves out the vsync flag.
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window.Native(), -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) throw SdlFailure("No renderer could be created for the window");
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() {
  textures_.Clear();  // textures die before their renderer
  // A headless renderer draws on surface_, so it is destroyed before the surface is freed. A
  // window canvas never creates a surface.
  SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void Canvas::ResetToWholeTarget() {
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Canvas::ApplyLetterbox() {
  if (IsHeadless()) return;
  int output_w = 0;
  int output_h = 0;
  SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
  const Letterbox box = ComputeLetterbox(output_w, output_h, width_, height_);
  // The scale has to be set before the viewport, because SDL multiplies the viewport by the scale
  // in force. At scale 1.5 a bar of 60 output pixels becomes 40 units here, which SDL turns back
  // into 60.
  SDL_RenderSetScale(renderer_, box.scale, box.scale);
  // SDL takes the viewport in scaled units, so the bar width is rounded to a logical pixel.
  const SDL_Rect viewport{static_cast<int>(std::lround(box.offset_x / box.scale)),
                          static_cast<int>(std::lround(box.offset_y / box.scale)), width_, height_};
  SDL_RenderSetViewport(renderer_, &viewport);
}

void Canvas::BeginFrame(Color background) {
  if (software_) {
    software_->BeginFrame(background);
    return;
  }
  // Without this a clip left from the previous frame would cut off the background fill below,
  // since ApplyLetterbox does not touch the clip.
  ResetToWholeTarget();
  // Black covers the whole output, bars included; the background then fills just the logical area.
  // It is blended, so a translucent background shows darker over the black.
  SetDrawColor(renderer_, kBlack);
  SDL_RenderClear(renderer_);
  ApplyLetterbox();
  FillRect({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, background);
}

// A bad handle costs a warning and the draw, not an exception, so the frame goes on.
bool Canvas::IsDrawable(TextureHandle texture) const {
  if (textures_.IsLive(texture)) return true;
  PresentationWarning("Canvas: a draw used a released or empty texture handle");
  return false;
}

// SDL stores the colour and alpha factors on the texture, where they last until changed, so they
// are set again before each use. The handle must be live.
SDL_Texture* Canvas::Tinted(TextureHandle texture, Color tint) {
  SDL_Texture* native = textures_.Resolve(texture);
  SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(native, tint.a);
  return native;
}

bool Canvas::DrawTexture(TextureHandle texture, const SpriteDraw& draw) {
  if (!IsDrawable(texture)) return false;
  const TextureStore::Size size = textures_.SizeOf(texture);
  const SpriteQuad quad = ComputeSpriteQuad(draw, size.width, size.height);
  // Nothing to draw still counts as success; false is kept for a handle that is not drawable.
  if (!quad.visible) return true;
  const Color tint = WithAlpha(draw.tint, draw.alpha);
  if (software_) {
    const software::Texels texels{texture, textures_.Pixels(texture)};
    // The software canvas has a separate path for mirrored or rotated copies. SDL's call further
    // down takes the angle and flip in either case.
    if (IsTurned(draw.rotation_degrees, draw.flip)) {
      software_->CopyTurned(texels, quad.source, quad.dest, draw.rotation_degrees, quad.pivot, draw.flip, tint);
    } else {
      software_->Copy(texels, quad.source, quad.dest, tint);
    }
    return true;
  }
  const SDL_Rect source = ToSdl(quad.source);
  const SDL_FRect dest{quad.dest.x, quad.dest.y, quad.dest.w, quad.dest.h};
  const SDL_FPoint pivot{quad.pivot.x, quad.pivot.y};
  SDL_RenderCopyExF(renderer_, Tinted(texture, tint), &source, &dest, draw.rotation_degrees, &pivot, ToSdl(draw.flip));
  return true;
}

bool Canvas::DrawNineSlice(TextureHandle texture, const NineSliceDraw& draw) {
  if (!IsDrawable(texture)) return false;
  const TextureStore::Size size = textures_.SizeOf(texture);
  const Color tint = WithAlpha(draw.tint, draw.alpha);
  const software::Texels texels{texture, textures_.Pixels(texture)};
  // The parts share one tint, so it is set once before the loop.
  SDL_Texture* native = software_ ? nullptr : Tinted(texture, tint);
  for (const NineSlicePart& part : ComputeNineSlice(draw, size.width, size.height)) {
    // A part can have no area, such as a border of zero width, and is skipped.
    if (part.source.w <= 0 || part.source.h <= 0 || part.dest.w <= 0 || part.dest.h <= 0) continue;
    if (software_) {
      software_->Copy(texels, part.source, part.dest, tint);
      continue;
    }
    const SDL_Rect source = ToSdl(part.source);
    const SDL_FRect dest{part.dest.x, part.dest.y, part.dest.w, part.dest.h};
    SDL_RenderCopyF(renderer_, native, &source, &dest);
  }
  return true;
}

void Canvas::FillRect(const RectF& rect, Color color) {
  if (software_) {
    software_->FillRect(rect, color);
    return;
  }
  SetDrawColor(renderer_, color);
  const SDL_FRect native{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &native);
}

void Canvas::DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                          TextureHandle texture) {
  if (vertices.empty()) return;
  SDL_Texture* native = nullptr;
  // An empty handle means plain vertex colours, whereas a handle that was given but is no longer
  // live drops the whole draw with a warning.
  if (!texture.IsNone()) {
    native = NativeForGeometry(texture);
    if (native == nullptr) {
      PresentationWarning("Canvas: geometry used a released texture handle");
      return;
    }
    // Clears the tint that an earlier sprite draw may have left on this texture through Tinted.
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
  }
  if (software_) {
    // Triangles are SDL's to draw, into the same pixels, under the same clip.
    const software::PixelRect* clip = software_->Clip();
    // Headless, SetClip reaches just the software canvas, so its clip is copied to the SDL
    // renderer for each draw. Passing null when there is none removes a clip left by an earlier
    // call.
    const SDL_Rect native_clip = clip != nullptr ? SDL_Rect{clip->x, clip->y, clip->w, clip->h} : SDL_Rect{};
    SDL_RenderSetClipRect(renderer_, clip != nullptr ? &native_clip : nullptr);
  }
  constexpr int stride = static_cast<int>(sizeof(Vertex));
  // The stride lets SDL pick position, colour and uv out of the interleaved vertices. Without
  // indices the vertices are taken in threes, so six of them make two triangles.
  SDL_RenderGeometryRaw(renderer_, native, &vertices[0].position.x, stride,
                        reinterpret_cast<const SDL_Color*>(&vertices[0].color), stride,
                        native != nullptr ? &vertices[0].uv.x : nullptr, stride,
                        static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                        static_cast<int>(indices.size()), static_cast<int>(sizeof(int)));
}

void Canvas::SetClip(const RectF& rect) {
  // SDL clips to whole pixels: the origin is rounded down and the size up, each by itself, so x
  // 10.6 and width 20.2 become 10 and 21.
  const SDL_Rect native{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                        static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
  if (software_) {
    software_->SetClip({native.x, native.y, native.w, native.h});
    return;
  }
  SDL_RenderSetClipRect(renderer_, &native);
}

void Canvas::ClearClip() {
  if (software_) {
    software_->ClearClip();
    return;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Canvas::Present() {
  // Headless there is nothing to show; the frame is already in surface_.
  if (!IsHeadless()) SDL_RenderPresent(renderer_);
}

// Headless the size is the logical one; for a window it is the renderer's output, letterbox bars
// included. Both paths remove the current clip and do not put it back, so a caller still drawing
// must set it again. Both size pointers are written without a test and must not be null.
std::vector<std::uint32_t> Canvas::ReadPixels(int* width, int* height) {
  if (software_) {
    software_->ClearClip();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    const int stride = surface_->pitch / 4;
    for (int y = 0; y < height_; ++y) {
      // Rows are copied one by one because the surface's stride may be wider than the image, while
      // the result is packed.
      const std::uint32_t* row = static_cast<const std::uint32_t*>(surface_->pixels) + static_cast<long>(y) * stride;
      std::copy_n(row, width_, pixels.begin() + static_cast<long>(y) * width_);
    }
    *width = width_;
    *height = height_;
    return pixels;
  }
  // Read the whole target at scale 1, then put the frame's letterbox back.
  ResetToWholeTarget();
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  const int pitch = w * static_cast<int>(sizeof(std::uint32_t));
  const int status = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch);
  // Done before the status is tested, so the letterbox is back even when the read failed and this
  // throws.
  ApplyLetterbox();
  if (status != 0) throw SdlFailure("The frame's pixels could not be read");
  *width = w;
  *height = h;
  return pixels;
}

void Canvas::SaveScreenshot(const std::string& path) {
  int w = 0;
  int h = 0;
  std::vector<std::uint32_t> pixels = ReadPixels(&w, &h);
  // The surface borrows the vector's memory instead of copying it, so `pixels` must outlive it.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32,
                                                         w * static_cast<int>(sizeof(std::uint32_t)),
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (shot == nullptr) throw SdlFailure("The screenshot surface could not be created");
  const int status = IMG_SavePNG(shot, path.c_str());
  // Freed before the status is tested, so that a failed write does not leak it.
  SDL_FreeSurface(shot);
  if (status != 0) throw SdlFailure("The screenshot could not be written to " + path);
}

TextureHandle Canvas::CreateTexture(SDL_Surface* surface) {
  if (software_) {
    // Holds a converted copy, if one was needed, until AddPixels has returned.
    SurfacePtr converted;
    SDL_Surface* argb = AsArgb(surface, converted);
    return textures_.AddPixels(static_cast<const std::uint32_t*>(argb->pixels), argb->w, argb->h, argb->pitch / 4);
  }
  SDL_Texture* native = SDL_CreateTextureFromSurface(renderer_, surface);
  if (native == nullptr) throw SdlFailure("A texture could not be created");
  // Set for surfaces without an alpha channel too, so that the tint's alpha can fade them.
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
  return textures_.Add(native, surface->w, surface->h);
}

// The pixels must be packed ARGB8888, width * height of them, since the stride is taken to be the
// width.
TextureHandle Canvas::CreateTexture(const std::uint32_t* pixels, int width, int height) {
  if (software_) return textures_.AddPixels(pixels, width, height, width);
  SDL_Texture* native = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (native == nullptr) throw SdlFailure("A texture could not be created");
  SDL_UpdateTexture(native, nullptr, pixels, width * static_cast<int>(sizeof(std::uint32_t)));
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
  return textures_.Add(native, width, height);
}

// Gives null for a handle that is not live, which DrawGeometry turns into a warning.
SDL_Texture* Canvas::NativeForGeometry(TextureHandle texture) {
  if (!textures_.IsLive(texture)) return nullptr;
  if (SDL_Texture* native = textures_.Resolve(texture)) return native;
  // Headless textures are pixels; geometry, drawn by SDL, gets an SDL copy the first time.
  const software::ConstPixelSpan pixels = textures_.Pixels(texture);
  SDL_Texture* native =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (native == nullptr) throw SdlFailure("A texture could not be created");
  SDL_UpdateTexture(native, nullptr, pixels.data, pixels.stride * static_cast<int>(sizeof(std::uint32_t)));
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
  // Stored with the texture, so the next call returns it from Resolve above and the pixels are
  // uploaded once.
  textures_.SetNative(texture, native);
  return native;
}

// ArtCache drops entries whose handle is empty or already released through this call as well, and
// ignores the result.
bool Canvas::ReleaseTexture(TextureHandle texture) { return textures_.Release(texture); }

}  // namespace engine
