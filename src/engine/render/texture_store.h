#pragma once
// The table behind TextureHandle: slots with a generation each, holding an SDL texture (the
// window's renderer), the texture's pixels (the headless canvas draws them itself), or both.
// A released slot keeps its pixel memory for the next texture, so a label re-rendered every
// frame reuses it instead of reaching the heap.

#include "engine/render/free_slots.h"
#include "engine/render/software/pixels.h"
#include "engine/render/texture_handle.h"

#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace engine {

class TextureStore {
 public:
  TextureStore() = default;
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Takes ownership of `texture` (not null) of `width` x `height` pixels.
  TextureHandle Add(SDL_Texture* texture, int width, int height);
  // Keeps a copy of `pixels` (ARGB, `width` x `height`, `stride` words per row).
  TextureHandle AddPixels(const std::uint32_t* pixels, int width, int height, int stride);

  // Adds `count` free slots, each with the pixel memory of a label of a few words when `pixels`,
  // so that as many more textures than today's (labels, the popping numbers of a busy wave) come
  // and go without reaching the heap, an SDL texture's own memory aside.
  void Reserve(int count, bool pixels);

  // Destroys the texture; a stale or empty handle is ignored and returns false.
  bool Release(TextureHandle handle);

  bool IsLive(TextureHandle handle) const { return Find(handle) != nullptr; }
  // The SDL texture of `handle`, or nullptr when the handle is empty or stale or the texture
  // has none yet.
  SDL_Texture* Resolve(TextureHandle handle) const;
  // Gives a live texture of pixels its SDL texture too (taking ownership).
  void SetNative(TextureHandle handle, SDL_Texture* texture);
  // The pixels of a live texture kept as pixels; empty otherwise.
  software::ConstPixelSpan Pixels(TextureHandle handle) const;

  // Width and height in pixels of a live texture; {0, 0} for a stale handle.
  struct Size {
    int width = 0;
    int height = 0;
  };
  Size SizeOf(TextureHandle handle) const;

  // Destroys every texture; all handles given so far become stale.
  void Clear();

  // Number of live textures.
  int LiveCount() const { return live_count_; }

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    std::vector<std::uint32_t> pixels;
    std::uint32_t generation = 1;
    int width = 0;
    int height = 0;
    bool live = false;
  };
  const Slot* Find(TextureHandle handle) const;
  TextureHandle Occupy(int width, int height, Slot** slot);

  std::vector<Slot> slots_;
  FreeSlots free_slots_;
  int live_count_ = 0;
};

}  // namespace engine
