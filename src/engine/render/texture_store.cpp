#include "engine/render/texture_store.h"

#include <SDL.h>

namespace engine {

TextureStore::~TextureStore() { Clear(); }

void TextureStore::Clear() {
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].texture != nullptr) Release({i + 1, slots_[i].generation});
  }
}

TextureHandle TextureStore::Add(SDL_Texture* texture, int width, int height) {
  const std::uint32_t slot_index = free_slots_.Take(slots_);
  Slot& slot = slots_[slot_index];
  slot.texture = texture;
  slot.width = width;
  slot.height = height;
  ++live_count_;
  return {slot_index + 1, slot.generation};
}

bool TextureStore::Release(TextureHandle handle) {
  if (Find(handle) == nullptr) return false;
  Slot& slot = slots_[handle.index - 1];
  SDL_DestroyTexture(slot.texture);
  slot = Slot{.generation = slot.generation + 1};
  free_slots_.Give(handle.index - 1);
  --live_count_;
  return true;
}

SDL_Texture* TextureStore::Resolve(TextureHandle handle) const {
  const Slot* slot = Find(handle);
  return slot != nullptr ? slot->texture : nullptr;
}

TextureStore::Size TextureStore::SizeOf(TextureHandle handle) const {
  const Slot* slot = Find(handle);
  return slot != nullptr ? Size{slot->width, slot->height} : Size{};
}

const TextureStore::Slot* TextureStore::Find(TextureHandle handle) const {
  if (handle.index == 0 || handle.index > slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index - 1];
  if (slot.texture == nullptr || slot.generation != handle.generation) return nullptr;
  return &slot;
}

}  // namespace engine
