#pragma once
// Text labels drawn from cached textures. A label is a slot that remembers its text and style;
// its texture is rendered the first time it is drawn and kept until the text or style changes,
// so an unchanged label costs one comparison and no allocation per frame. Slots with the same
// text and style share one texture. The periodic clean-up (ReleaseUnused) frees the textures of
// slots nobody drew since the previous clean-up; they are rendered again on their next draw.

#include "engine/render/font_set.h"
#include "engine/render/free_slots.h"
#include "engine/render/text_raster.h"
#include "engine/render/text_style.h"
#include "engine/render/texture_handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
struct FontSearch;

// Names a text label; stale after DestroySlot (the generation moves on). Zero means none.
struct TextSlot {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool IsNone() const { return index == 0; }
  friend bool operator==(const TextSlot&, const TextSlot&) = default;
};

class TextCache {
 public:
  // Opens the font found by `search`; throws FontNotFound. The canvas must outlive the cache.
  TextCache(Canvas& canvas, const FontSearch& search);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // A new, empty label.
  TextSlot CreateSlot();
  // Frees the label (and its texture when no other label shares it). Stale slots are ignored.
  void DestroySlot(TextSlot slot);

  // Gives the label a text (UTF-8) and style; the same text and style again changes nothing.
  void Set(TextSlot slot, std::string_view text, const TextStyle& style);

  // The label's texture, rendered now if needed (none for an empty text or a stale slot).
  TextureHandle Texture(TextSlot slot);
  // Size in logical pixels of the rendered label, rendering it if needed.
  PointF Size(TextSlot slot);
  // The same with the width of its widest line: a wrapped label's texture is the whole wrap width,
  // however short its lines (a backdrop fitted to the words wants this one).
  PointF InkSize(TextSlot slot);
  // Draws the label; returns false (and warns) for a stale slot.
  bool Draw(TextSlot slot, const TextDraw& draw);

  // Makes room for `labels` more labels shown at once: their slots, map entries and textures (a
  // label of a few words), so that a game sized so draws its busiest frames without reaching the
  // heap, as its object pools are made at start for the busiest play.
  void Reserve(int labels);

  // Frees the textures of labels not drawn or asked for since the previous call; returns how
  // many textures were freed.
  int ReleaseUnused();
  // Number of textures held.
  int LiveTextureCount() const { return static_cast<int>(rendered_.size()); }

  const std::string& FontPath() const { return fonts_.Path(); }

 private:
  struct KeyView {
    std::string_view text;
    TextStyle style;
  };
  struct Key {
    std::string text;
    TextStyle style;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
    std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.text, key.style}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.style == b.style && std::string_view(a.text) == std::string_view(b.text);
    }
  };
  struct Rendered {
    TextureHandle texture;
    int width = 0;
    int height = 0;
    int ink_width = 0;
    int users = 0;
  };
  using RenderedMap = std::unordered_map<Key, Rendered, KeyHash, KeyEqual>;
  struct Slot {
    std::uint32_t generation = 1;
    bool alive = false;
    bool used_since_sweep = false;
    std::string text;
    TextStyle style;
    RenderedMap::iterator rendered;  // valid while `holds_texture`
    bool holds_texture = false;
  };

  Slot* Find(TextSlot slot);
  const Rendered* Acquire(Slot& slot);
  // Acquire of a live slot; nullptr for a stale one.
  const Rendered* AcquireLive(TextSlot slot);
  void Unhold(Slot& slot);
  Rendered Render(std::string_view text, const TextStyle& style);

  Canvas& canvas_;
  FontSet fonts_;
  TextRaster raster_{fonts_};
  std::vector<Slot> slots_;
  FreeSlots free_slots_;
  RenderedMap rendered_;
  // Map entries of the last textures let go (and those Reserve made), kept for the next new
  // texts: labels whose text changes every frame (running counters, two of them showing the same
  // number) then reuse entries and their keys' storage.
  std::vector<RenderedMap::node_type> spare_entries_;
  std::size_t spare_limit_;
};

}  // namespace engine
