/*
 * Keeps named shapes in a vector and builds a shape's texture when Texture finds its stored handle
 * no longer live, by rasterising the shape and handing the pixels to the canvas. ReleaseUnused
 * reads and clears the use marks that Texture sets, while Prepare builds ahead and exempts what is
 * live from that sweep. The destructor releases through the canvas, so the canvas must outlive the
 * cache.
 */
#include "engine/render/art_cache.h"

#include "engine/render/art_raster.h"
#include "engine/render/canvas.h"

namespace engine {

ArtCache::ArtCache(Canvas& canvas, int supersample) : canvas_(canvas), supersample_(supersample) {}

ArtCache::~ArtCache() { ReleaseAll(); }

ArtId ArtCache::Register(std::string_view name, ArtShape shape) {
  if (const auto found = by_name_.find(name); found != by_name_.end()) {
    // Ids are one-based so that 0 can mean none: id 1 is entries_[0].
    Entry& entry = entries_[found->second - 1];
    Drop(entry);
    entry.shape = std::move(shape);
    entry.released_by_sweep = false;
    entry.kept = false;
    return {found->second};
  }
  entries_.push_back({.name = std::string(name), .shape = std::move(shape), .texture = {}});
  const auto index = static_cast<std::uint32_t>(entries_.size());
  by_name_.emplace(entries_.back().name, index);
  return {index};
}

ArtId ArtCache::Find(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found != by_name_.end() ? ArtId{found->second} : ArtId{};
}

const ArtCache::Entry* ArtCache::Get(ArtId id) const {
  if (id.index == 0 || id.index > entries_.size()) return nullptr;
  return &entries_[id.index - 1];
}

TextureHandle ArtCache::Texture(ArtId id) {
  if (Get(id) == nullptr) return {};
  Entry& entry = entries_[id.index - 1];
  entry.used_since_sweep = true;
  if (!canvas_.IsLive(entry.texture)) {
    // Becomes true on the first rebuild after a sweep; a first build leaves it false, so that
    // texture can still be swept.
    entry.kept = entry.kept || entry.released_by_sweep;
    Build(entry);
  }
  return entry.texture;
}

void ArtCache::Build(Entry& entry) {
  const SurfacePtr pixels = RasterizeShape(entry.shape, supersample_);
  entry.texture = canvas_.CreateTexture(pixels.get());
}

float ArtCache::Prepare(long long texels) {
  long long built = 0;
  int live = 0;
  for (Entry& entry : entries_) {
    // The budget is tested before a build, so the last one may overshoot: with 10000 texels and
    // 80x80 shapes, two are built (12800) and the third waits.
    if (!canvas_.IsLive(entry.texture) && (built == 0 || built < texels)) {
      Build(entry);
      built += static_cast<long long>(entry.shape.width) * entry.shape.height;
    }
    if (canvas_.IsLive(entry.texture)) {
      entry.kept = true;
      ++live;
    }
  }
  return entries_.empty() ? 1.0f : static_cast<float>(live) / static_cast<float>(entries_.size());
}

int ArtCache::Width(ArtId id) const {
  const Entry* entry = Get(id);
  return entry != nullptr ? entry->shape.width : 0;
}

int ArtCache::Height(ArtId id) const {
  const Entry* entry = Get(id);
  return entry != nullptr ? entry->shape.height : 0;
}

void ArtCache::Drop(Entry& entry) {
  canvas_.ReleaseTexture(entry.texture);
  entry.texture = {};
}

int ArtCache::ReleaseUnused() {
  int released = 0;
  for (Entry& entry : entries_) {
    if (!entry.used_since_sweep && !entry.kept && canvas_.IsLive(entry.texture)) {
      Drop(entry);
      entry.released_by_sweep = true;
      ++released;
    }
    // Cleared after the test, so a texture drawn once survives this sweep and can go at the next.
    entry.used_since_sweep = false;
  }
  return released;
}

void ArtCache::ReleaseAll() {
  for (Entry& entry : entries_) Drop(entry);
}

int ArtCache::LiveTextureCount() const {
  int live = 0;
  for (const Entry& entry : entries_) live += canvas_.IsLive(entry.texture) ? 1 : 0;
  return live;
}

}  // namespace engine
