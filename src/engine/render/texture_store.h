#pragma once
// The table behind TextureHandle: slots of SDL textures with a generation each.

#include "engine/render/free_slots.h"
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

  // Destroys the texture; a stale or empty handle is ignored and returns false.
  bool Release(TextureHandle handle);

  // The live texture of `handle`, or nullptr when the handle is empty or stale.
  SDL_Texture* Resolve(TextureHandle handle) const;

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
    std::uint32_t generation = 1;
    int width = 0;
    int height = 0;
  };
  const Slot* Find(TextureHandle handle) const;

  std::vector<Slot> slots_;
  FreeSlots free_slots_;
  int live_count_ = 0;
};

}  // namespace engine
