/*
 * Keeps textures in reusable slots and hands out handles made of the slot index plus one and the
 * slot's generation. Add and AddPixels get a slot from Occupy; Release empties it, raises the
 * generation and puts it on the free list. Lookups by handle go through Find, which turns away
 * empty and stale handles.
 */
#include "engine/render/texture_store.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kSmallestPixelSlot = 8192;  // pixels: a label of a few words, a popping number

}  // namespace

TextureStore::~TextureStore() { Clear(); }

void TextureStore::Clear() {
  // Going through Release raises each generation, and slots_ keeps its size, so old handles still
  // meet a slot that refuses them.
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].live) Release({i + 1, slots_[i].generation});
  }
}

TextureHandle TextureStore::Occupy(int width, int height, Slot** slot) {
  // A slot whose pixel memory holds the new texture, when one is free.
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // The slot taken may still have too little pixel memory, so AddPixels checks the capacity again.
  const std::uint32_t slot_index =
      free_slots_.TakeFitting(slots_, [count](const Slot& free) { return free.pixels.capacity() >= count; });
  Slot& taken = slots_[slot_index];
  taken.width = width;
  taken.height = height;
  taken.live = true;
  ++live_count_;
  *slot = &taken;
  return {slot_index + 1, taken.generation};
}

TextureHandle TextureStore::Add(SDL_Texture* texture, int width, int height) {
  // The pointer Occupy sets leads into slots_, so it must not be kept past anything that can grow
  // that vector.
  Slot* slot = nullptr;
  const TextureHandle handle = Occupy(width, height, &slot);
  slot->texture = texture;
  return handle;
}

TextureHandle TextureStore::AddPixels(const std::uint32_t* pixels, int width, int height, int stride) {
  Slot* slot = nullptr;
  const TextureHandle handle = Occupy(width, height, &slot);
  // The reserve below adds a quarter, with a floor: 300 x 40 = 12000 pixels reserve 15000, while
  // 100 x 40 = 4000 reserve 8192.
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Room to spare: the next label in this slot is often a character longer.
  if (slot->pixels.capacity() < count) slot->pixels.reserve(std::max<std::size_t>(count + count / 4, kSmallestPixelSlot));
  slot->pixels.resize(count);
  for (int y = 0; y < height; ++y) {
    // Rows are packed to `width` whatever the source stride, which is why Pixels gives the width
    // as its stride.
    std::copy_n(pixels + static_cast<long>(y) * stride, width, slot->pixels.begin() + static_cast<long>(y) * width);
  }
  return handle;
}

void TextureStore::Reserve(int count, bool pixels) {
  const std::size_t added = static_cast<std::size_t>(std::max(count, 0));
  slots_.reserve(slots_.size() + added);
  free_slots_.Reserve(slots_.size() + added);  // every slot may be free at once
  for (std::size_t i = 0; i < added; ++i) {
    slots_.emplace_back();
    if (pixels) slots_.back().pixels.reserve(kSmallestPixelSlot);
    free_slots_.Give(static_cast<std::uint32_t>(slots_.size() - 1));
  }
}

bool TextureStore::Release(TextureHandle handle) {
  // This check also keeps a second release of the same handle from putting the slot on the free
  // list twice.
  if (Find(handle) == nullptr) return false;
  Slot& slot = slots_[handle.index - 1];
  if (slot.texture != nullptr) SDL_DestroyTexture(slot.texture);
  slot.texture = nullptr;
  slot.pixels.clear();  // the memory stays for the slot's next texture
  slot.live = false;
  // A handle {1, 1} stops matching here, as slot 0 moves on to generation 2.
  ++slot.generation;
  free_slots_.Give(handle.index - 1);
  --live_count_;
  return true;
}

SDL_Texture* TextureStore::Resolve(TextureHandle handle) const {
  const Slot* slot = Find(handle);
  return slot != nullptr ? slot->texture : nullptr;
}

void TextureStore::SetNative(TextureHandle handle, SDL_Texture* texture) {
  if (Find(handle) == nullptr) return;
  Slot& slot = slots_[handle.index - 1];
  // A replaced SDL texture is destroyed; the slot's pixels stay as they are.
  if (slot.texture != nullptr) SDL_DestroyTexture(slot.texture);
  slot.texture = texture;
}

software::ConstPixelSpan TextureStore::Pixels(TextureHandle handle) const {
  const Slot* slot = Find(handle);
  if (slot == nullptr || slot->pixels.empty()) return {};
  return {slot->pixels.data(), slot->width, slot->height, slot->width};
}

TextureStore::Size TextureStore::SizeOf(TextureHandle handle) const {
  const Slot* slot = Find(handle);
  return slot != nullptr ? Size{slot->width, slot->height} : Size{};
}

const TextureStore::Slot* TextureStore::Find(TextureHandle handle) const {
  // Index 0 has to be caught before the subtraction below, which would wrap around.
  if (handle.index == 0 || handle.index > slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index - 1];
  if (!slot.live || slot.generation != handle.generation) return nullptr;
  return &slot;
}

}  // namespace engine
