#include "engine/render/software/stretch_cache.h"

#include "engine/render/software/stretch.h"

#include <algorithm>

namespace engine::software {
namespace {

constexpr int kMaxEntries = 384;
constexpr std::size_t kSlotCount = 1024;                   // a power of two, well above kMaxEntries
constexpr std::uint64_t kKeptFrames = 60;                  // about a second of frames
constexpr std::uint64_t kSweepEvery = 16;                  // frames between sweeps
constexpr std::size_t kLargestKept = 256u * 1024u;         // pixels; a full-screen stretch is not kept

}  // namespace

StretchCache::StretchCache() : slots_(kSlotCount, 0) {
  entries_.reserve(kMaxEntries);
  // Room for any size that could be kept, so that the first large one-off does not grow it while
  // the game plays; pages that no stretch reaches are never touched.
  unkept_.reserve(kLargestKept);
}

std::size_t StretchCache::Hash(const Key& key) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ull;
  };
  mix(key.texture.index);
  mix(key.texture.generation);
  mix(static_cast<std::uint32_t>(key.from.x) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.from.y)) << 32);
  mix(static_cast<std::uint32_t>(key.from.w) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.from.h)) << 32);
  mix(static_cast<std::uint32_t>(key.width) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.height)) << 32);
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

bool StretchCache::SeenLately(std::size_t hash) {
  constexpr std::size_t mask = std::tuple_size_v<decltype(sightings_)> - 1;
  Sighting& first = sightings_[hash & mask];
  Sighting& second = sightings_[(hash >> 32) & mask];
  for (const Sighting* sighting : {&first, &second}) {
    if (sighting->frame != 0 && sighting->hash == hash && sighting->frame + kKeptFrames >= frame_) return true;
  }
  Sighting& older = first.frame <= second.frame ? first : second;
  older = {hash, frame_};
  return false;
}

ConstPixelSpan StretchCache::StretchUnkept(ConstPixelSpan texels, PixelRect from, int width, int height) {
  unkept_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const PixelSpan out{unkept_.data(), width, height, width};
  StretchLinear(texels, from, out);
  return out;
}

int StretchCache::Find(const Key& key) const {
  for (std::size_t slot = Hash(key) & (kSlotCount - 1);; slot = (slot + 1) & (kSlotCount - 1)) {
    const int entry = slots_[slot];
    if (entry == 0) return -1;
    if (entries_[static_cast<std::size_t>(entry - 1)].key == key) return entry - 1;
  }
}

void StretchCache::Index(int entry) {
  std::size_t slot = Hash(entries_[static_cast<std::size_t>(entry)].key) & (kSlotCount - 1);
  while (slots_[slot] != 0) slot = (slot + 1) & (kSlotCount - 1);
  slots_[slot] = entry + 1;
}

void StretchCache::Reindex() {
  std::fill(slots_.begin(), slots_.end(), 0);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].live) Index(static_cast<int>(i));
  }
}

// An entry for a new stretch of `pixel_count` pixels, reaching the heap only when no memory held
// fits it: a dropped entry whose memory is large enough if there is one, else a new one while
// there is room, else the least recently used one whose memory is large enough; failing those,
// the dropped or least recently used one with the most memory grows.
int StretchCache::Claim(std::size_t pixel_count) {
  int fitting = -1;
  int roomiest = -1;
  int oldest = -1;
  int oldest_fitting = -1;
  const auto older = [this](int entry, int than) {
    const auto used = [this](int index) { return entries_[static_cast<std::size_t>(index)].last_used; };
    return than < 0 || used(entry) < used(than);
  };
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    const int index = static_cast<int>(i);
    const std::size_t capacity = entry.pixels.capacity();
    if (entry.live) {
      if (older(index, oldest)) oldest = index;
      if (capacity >= pixel_count && older(index, oldest_fitting)) oldest_fitting = index;
      continue;
    }
    if (capacity >= pixel_count &&
        (fitting < 0 || capacity < entries_[static_cast<std::size_t>(fitting)].pixels.capacity())) {
      fitting = index;
    }
    if (roomiest < 0 || capacity > entries_[static_cast<std::size_t>(roomiest)].pixels.capacity()) {
      roomiest = index;
    }
  }
  if (fitting >= 0) return fitting;
  if (entries_.size() < kMaxEntries) {
    entries_.emplace_back();
    return static_cast<int>(entries_.size() - 1);
  }
  if (oldest_fitting < 0 && roomiest >= 0) return roomiest;
  const int evicted = oldest_fitting >= 0 ? oldest_fitting : oldest;
  entries_[static_cast<std::size_t>(evicted)].live = false;
  --live_count_;
  Reindex();
  return evicted;
}

ConstPixelSpan StretchCache::Get(TextureHandle texture, ConstPixelSpan texels, PixelRect from, int width, int height) {
  const Key key{texture, from, width, height};
  const std::size_t pixel_count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (pixel_count > kLargestKept) return StretchUnkept(texels, from, width, height);
  int found = Find(key);
  if (found < 0) {
    if (!SeenLately(Hash(key))) return StretchUnkept(texels, from, width, height);
    found = Claim(pixel_count);
    Entry& entry = entries_[static_cast<std::size_t>(found)];
    // Room for a slightly larger stretch too, so that a growing size does not reallocate each frame.
    if (entry.pixels.capacity() < pixel_count) entry.pixels.reserve(pixel_count + pixel_count / 4);
    entry.pixels.resize(pixel_count);
    entry.key = key;
    entry.live = true;
    ++live_count_;
    StretchLinear(texels, from, {entry.pixels.data(), width, height, width});
    Index(found);
  }
  Entry& entry = entries_[static_cast<std::size_t>(found)];
  entry.last_used = frame_;
  return {entry.pixels.data(), width, height, width};
}

void StretchCache::NextFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  bool dropped = false;
  for (Entry& entry : entries_) {
    if (entry.live && entry.last_used + kKeptFrames < frame_) {
      entry.live = false;
      --live_count_;
      dropped = true;
    }
  }
  if (dropped) Reindex();
}

}  // namespace engine::software
