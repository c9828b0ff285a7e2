#pragma once
// Generated art by name: shapes are registered once at start-up, turned into textures the first
// time they are drawn, and released again by the periodic clean-up when nothing drew them since
// the previous clean-up (the next draw rebuilds them, the same pixels again). Art that is drawn
// again after the clean-up let it go comes back by itself (an enemy kind of the next waves, the
// bonus balloon): the clean-up keeps it from then on, since rebuilding it costs a frame hundreds
// of heap allocations each time it returns. A game builds all of it in advance behind its loading
// screen (Prepare), so that no frame of play pays for it; the clean-up keeps what was built so.

#include "engine/render/shape.h"
#include "engine/render/texture_handle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;

// Names a registered shape for the life of the cache; 0 means none. Components keep one and
// ask for its texture each frame, which costs an array index, not a name look-up.
struct ArtId {
  std::uint32_t index = 0;
  bool IsNone() const { return index == 0; }
  friend bool operator==(const ArtId&, const ArtId&) = default;
};

class ArtCache {
 public:
  // `supersample`: subpixels per texel along each axis when rasterising (4 gives smooth edges).
  explicit ArtCache(Canvas& canvas, int supersample = 4);
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  // Registers `shape` under `name`; registering a name again replaces its shape (and drops the
  // old texture) but keeps its id.
  ArtId Register(std::string_view name, ArtShape shape);
  // The id of a registered name, or none.
  ArtId Find(std::string_view name) const;

  // The texture of `id`, built now if it is not alive; marks it used. None for an unknown id.
  TextureHandle Texture(ArtId id);
  // Same by name (a hash look-up; keep the id where it is called every frame).
  TextureHandle Texture(std::string_view name) { return Texture(Find(name)); }

  // Texture size of the shape in texels (its ArtShape width and height).
  int Width(ArtId id) const;
  int Height(ArtId id) const;

  // Builds the textures of registered art that has none, in order of registration, a slice of
  // about `texels` texels per call (at least one shape); the clean-up keeps every texture built
  // so. Returns the share of the registered art that has its texture now (1 when there is none).
  float Prepare(long long texels);

  // Releases the textures nobody asked for since the previous call, except those of art that
  // came back after an earlier call had released it or that Prepare built; returns how many.
  int ReleaseUnused();
  // Releases every texture (shapes stay registered).
  void ReleaseAll();
  // Number of shapes whose texture is alive.
  int LiveTextureCount() const;
  // Number of shapes registered.
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::string name;
    ArtShape shape;
    TextureHandle texture;
    bool used_since_sweep = false;
    bool released_by_sweep = false;
    bool kept = false;  // prepared, or drawn again after a clean-up released it: kept by later ones
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  const Entry* Get(ArtId id) const;
  void Build(Entry& entry);
  void Drop(Entry& entry);

  Canvas& canvas_;
  int supersample_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> by_name_;
};

}  // namespace engine
