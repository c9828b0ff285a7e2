/*
 * Keeps one texture for each distinct text and style and lets labels share it by counting users. A
 * label only stores its text until a draw or a size query reaches Acquire, which finds a matching
 * map entry or renders one and adds the label as a user. Changing or destroying the label, or a
 * sweep that finds it idle, goes through Unhold, which takes that user away again. The last user
 * to leave frees the texture, and the emptied map entry goes to a spare list that Acquire draws on
 * before allocating a new one.
 */
#include "engine/render/text_cache.h"

#include "engine/render/canvas.h"
#include "engine/render/presentation_warnings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr std::size_t kSpareEntries = 256;  // a periodic clean-up lets go of many at once
constexpr std::size_t kExpectedTexts = 512;  // the map does not rehash while the game shows fewer
constexpr std::size_t kReservedTextBytes = 32;  // a reserved entry holds a counter's text or a short caption

}  // namespace

std::size_t TextCache::KeyHash::operator()(const KeyView& key) const {
  std::size_t hash = std::hash<std::string_view>{}(key.text);
  // Each value is mixed into the hash so far, so the same numbers in different fields give
  // different results. A field that KeyEqual compares may be left out here, but nothing that
  // differs between equal keys may be added.
  const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
  mix(static_cast<std::size_t>(key.style.size));
  mix(static_cast<std::size_t>(key.style.weight));
  mix(static_cast<std::size_t>(key.style.wrap_width));
  mix(static_cast<std::size_t>(key.style.align));
  mix(static_cast<std::size_t>(key.style.outline));
  return hash;
}

TextCache::TextCache(Canvas& canvas, const FontSearch& search)
    : canvas_(canvas), fonts_(search), spare_limit_(kSpareEntries) {
  spare_entries_.reserve(kSpareEntries);
  rendered_.reserve(kExpectedTexts);
}

void TextCache::Reserve(int labels) {
  const std::size_t added = static_cast<std::size_t>(std::max(labels, 0));
  slots_.reserve(slots_.size() + added);
  free_slots_.Reserve(slots_.capacity());
  // Counts the spare entries too, because each of them may move into the map.
  rendered_.reserve(std::max(kExpectedTexts, rendered_.size() + spare_entries_.size() + added));
  // Raising the limit lets Unhold keep the reserved entries when they come back, instead of
  // destroying those beyond the first 256.
  spare_limit_ = std::max(spare_limit_, spare_entries_.size() + added);
  spare_entries_.reserve(spare_limit_);
  // Entries are made in a map of their own and taken out, so that no key can meet a live label's.
  RenderedMap making;
  for (std::size_t i = 0; i < added; ++i) {
    Key key{.text = std::to_string(i), .style = {}};
    // Reserved before the move, so the map node takes over the buffer and a later text of up to 32
    // bytes fits without allocating.
    key.text.reserve(kReservedTextBytes);
    spare_entries_.push_back(making.extract(making.emplace(std::move(key), Rendered{}).first));
  }
  canvas_.ReserveTextures(labels);
}

TextCache::~TextCache() {
  // Spare entries need no release: Unhold freed their textures before storing them, or Reserve
  // made them without one.
  for (auto& [key, rendered] : rendered_) canvas_.ReleaseTexture(rendered.texture);
}

TextSlot TextCache::CreateSlot() {
  const std::uint32_t index = free_slots_.Take(slots_);
  slots_[index].alive = true;
  // The index is stored plus one so that zero can mean none: the first slot gets index 1 and Find
  // subtracts one again.
  return {index + 1, slots_[index].generation};
}

TextCache::Slot* TextCache::Find(TextSlot slot) {
  if (slot.index == 0 || slot.index > slots_.size()) return nullptr;
  Slot& found = slots_[slot.index - 1];
  return found.alive && found.generation == slot.generation ? &found : nullptr;
}

void TextCache::DestroySlot(TextSlot slot) {
  Slot* found = Find(slot);
  if (found == nullptr) return;
  Unhold(*found);
  found->alive = false;
  found->used_since_sweep = false;
  found->text.clear();
  found->style = {};
  // Outdates the copies of this handle still around: after slot {1, 1} is destroyed the generation
  // is 2, so Find rejects {1, 1} even when the place is taken again.
  ++found->generation;
  free_slots_.Give(slot.index - 1);
}

void TextCache::Set(TextSlot slot, std::string_view text, const TextStyle& style) {
  Slot* found = Find(slot);
  if (found == nullptr || (found->text == text && found->style == style)) return;
  // Drops the old texture at once; the new one waits for the next Acquire, so several changes
  // between two draws render only the last text.
  Unhold(*found);
  found->text.assign(text);
  found->style = style;
}

void TextCache::Unhold(Slot& slot) {
  if (!slot.holds_texture) return;
  slot.holds_texture = false;
  // With two labels showing "5", the first to leave brings the count to 1 and the texture stays
  // for the other.
  if (--slot.rendered->second.users > 0) return;
  canvas_.ReleaseTexture(slot.rendered->second.texture);
  // The node leaves the map whole, key storage included. When the spare list is full it is
  // destroyed on return.
  RenderedMap::node_type entry = rendered_.extract(slot.rendered);
  if (spare_entries_.size() < spare_limit_) spare_entries_.push_back(std::move(entry));
}

const TextCache::Rendered* TextCache::Acquire(Slot& slot) {
  // Set before the test for an empty text and even when the texture is already held, since
  // ReleaseUnused goes by this flag alone.
  slot.used_since_sweep = true;
  if (slot.text.empty()) return nullptr;
  if (!slot.holds_texture) {
    auto found = rendered_.find(KeyView{slot.text, slot.style});
    if (found == rendered_.end() && spare_entries_.empty()) {
      found = rendered_.emplace(Key{slot.text, slot.style}, Render(slot.text, slot.style)).first;
    } else if (found == rendered_.end()) {
      // A key may change only while its node is outside the map, so the spare node is refilled
      // first and inserted after. Replacing the mapped value also overwrites the released texture
      // handle it still carries.
      RenderedMap::node_type entry = std::move(spare_entries_.back());
      spare_entries_.pop_back();
      entry.key().text.assign(slot.text);
      entry.key().style = slot.style;
      entry.mapped() = Render(slot.text, slot.style);
      found = rendered_.insert(std::move(entry)).position;
    }
    // Render leaves the count at 0, so a new entry starts with one user. `holds_texture` makes
    // sure a label is counted once, however often it is drawn.
    ++found->second.users;
    slot.rendered = found;
    slot.holds_texture = true;
  }
  return &slot.rendered->second;
}

TextCache::Rendered TextCache::Render(std::string_view text, const TextStyle& style) {
  const LabelPixels label = raster_.Render(text, style);
  return {.texture = canvas_.CreateTexture(label.pixels, label.width, label.height),
          .width = label.width,
          .height = label.height,
          .ink_width = label.ink_width};
}

const TextCache::Rendered* TextCache::AcquireLive(TextSlot slot) {
  Slot* found = Find(slot);
  return found != nullptr ? Acquire(*found) : nullptr;
}

TextureHandle TextCache::Texture(TextSlot slot) {
  const Rendered* rendered = AcquireLive(slot);
  return rendered != nullptr ? rendered->texture : TextureHandle{};
}

PointF TextCache::Size(TextSlot slot) {
  const Rendered* rendered = AcquireLive(slot);
  if (rendered == nullptr) return {};
  return {static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
}

PointF TextCache::InkSize(TextSlot slot) {
  const Rendered* rendered = AcquireLive(slot);
  if (rendered == nullptr) return {};
  return {static_cast<float>(rendered->ink_width), static_cast<float>(rendered->height)};
}

bool TextCache::Draw(TextSlot slot, const TextDraw& draw) {
  Slot* found = Find(slot);
  if (found == nullptr) {
    PresentationWarning("TextCache: a draw used a destroyed text slot");
    return false;
  }
  const Rendered* rendered = Acquire(*found);
  // An empty label is a valid draw with nothing to show, so it reports success.
  if (rendered == nullptr) return true;
  const PointF size{static_cast<float>(rendered->width) * draw.scale, static_cast<float>(rendered->height) * draw.scale};
  // The canvas turns a sprite about its centre; place the centre so that the pivot lands on
  // `position` and the whole box turns about it.
  const float offset_x = (0.5f - draw.pivot.x) * size.x;
  // For a 100 x 20 label with pivot {0, 0} the offsets are 50 and 10. Turned by 90 degrees, the
  // centre lands at position.x - 10, position.y + 50, which keeps the top-left corner of the label
  // on `position`.
  const float offset_y = (0.5f - draw.pivot.y) * size.y;
  const float radians = draw.rotation_degrees * std::numbers::pi_v<float> / 180.0f;
  const float cos_a = std::cos(radians);
  const float sin_a = std::sin(radians);
  const PointF centre{draw.position.x + offset_x * cos_a - offset_y * sin_a,
                      draw.position.y + offset_x * sin_a + offset_y * cos_a};
  return canvas_.DrawTexture(rendered->texture, {.centre = centre,
                                                 .size = size,
                                                 .rotation_degrees = draw.rotation_degrees,
                                                 .tint = draw.color,
                                                 .alpha = draw.alpha});
}

// Compares map sizes rather than counting Unhold calls, because dropping one of several users
// frees nothing. A swept label keeps its text and style, so its next draw can render it again.
int TextCache::ReleaseUnused() {
  const int before = LiveTextureCount();
  for (Slot& slot : slots_) {
    if (slot.alive && !slot.used_since_sweep) Unhold(slot);
    slot.used_since_sweep = false;
  }
  return before - LiveTextureCount();
}

}  // namespace engine
