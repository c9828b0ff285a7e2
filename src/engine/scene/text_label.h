#pragma once

#include <string>
#include <string_view>

#include "engine/render/text_cache.h"
#include "engine/render/text_style.h"

namespace engine {

// The label behind a text component: its text and style, and the cache slot that holds their
// texture. The slot is made on the first draw (components are built before they see a cache)
// and the cache is told about a change only when the text or style really changed, so an
// unchanged label costs nothing per frame. Release frees the slot; the owner calls it when it
// is destroyed.
class TextLabel {
 public:
  TextLabel() = default;
  ~TextLabel() = default;
  TextLabel(const TextLabel&) = delete;
  TextLabel& operator=(const TextLabel&) = delete;

  // Changes the text (UTF-8); the same text again changes nothing and allocates nothing.
  void SetText(std::string_view text);
  void SetStyle(const TextStyle& style);
  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }

  // Draws the label (nothing for an empty text).
  void Draw(TextCache& texts, const TextDraw& draw);
  // Size in logical pixels of the rendered label at scale 1 ({0, 0} before the first draw).
  PointF RenderedSize();
  // The size its glyphs take (TextCache::InkSize) in logical pixels at scale 1, rendering the label
  // into texts first when it has changed or was never drawn.
  PointF Measure(TextCache& texts);
  // Frees the cache slot; the next draw makes a new one.
  void Release();

 private:
  // Makes the slot in texts when the label has none there yet.
  void Bind(TextCache& texts);
  // Hands a changed text or style to the cache.
  void Sync();

  std::string text_;
  TextStyle style_{};
  TextCache* cache_ = nullptr;  // the cache that holds slot_
  TextSlot slot_{};
  bool changed_ = true;
};

}  // namespace engine
