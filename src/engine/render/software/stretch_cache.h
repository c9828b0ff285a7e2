#pragma once
// Sprites drawn at another size than their texture's are stretched once and kept: the board's
// planes and the HUD's icons are drawn at the same size frame after frame, so most frames copy
// stretched images instead of stretching again. A stretch is kept from the second time it is
// asked for within about a second: a size seen once (a hit number popping, an enemy punched by a
// hit) is stretched into a buffer that the next such stretch reuses, so a crowd of them neither
// pushes the steady stretches out nor reaches the heap. A kept stretch nobody asked for during
// the last second is dropped and its memory serves the next new one, so a size that comes round
// again and again (a pulsing button) reuses memory instead of reaching the heap. When more are in
// use than the cache holds (a crowded wave), a new one takes the place of the least recently used
// one whose memory fits it.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/software/pixels.h"
#include "engine/render/texture_handle.h"

namespace engine::software {

class StretchCache {
 public:
  StretchCache();

  // `from` of `texels` (the pixels of `texture`) stretched to `width` x `height`, stretched now
  // unless it is kept. The pixels stay valid until the next call.
  ConstPixelSpan Get(TextureHandle texture, ConstPixelSpan texels, PixelRect from, int width, int height);

  // Starts a frame; every so often drops the stretches unused for about a second.
  void NextFrame();

  // Number of stretches kept.
  int Count() const { return live_count_; }

 private:
  struct Key {
    TextureHandle texture;
    PixelRect from;
    int width = 0;
    int height = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Entry {
    Key key;
    std::vector<std::uint32_t> pixels;
    std::uint64_t last_used = 0;
    bool live = false;
  };
  // A stretch asked for and not kept: the hash of its key and the frame it was last asked for.
  struct Sighting {
    std::size_t hash = 0;
    std::uint64_t frame = 0;
  };

  static std::size_t Hash(const Key& key);
  int Find(const Key& key) const;
  // Whether the stretch of this hash was asked for lately; notes this request when it was not.
  bool SeenLately(std::size_t hash);
  ConstPixelSpan StretchUnkept(ConstPixelSpan texels, PixelRect from, int width, int height);
  int Claim(std::size_t pixel_count);
  void Index(int entry);
  void Reindex();

  std::vector<Entry> entries_;
  std::vector<int> slots_;  // open addressing over entries_: entry + 1, or 0 when free
  // Two places for each hash, so that two stretches first asked for in the same frames whose
  // hashes share one place are still both seen again.
  std::array<Sighting, 1024> sightings_{};
  std::vector<std::uint32_t> unkept_;  // a stretch too large or too new to keep, made again on each draw
  std::uint64_t frame_ = 1;
  int live_count_ = 0;
};

}  // namespace engine::software
