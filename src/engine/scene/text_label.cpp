/*
 * Keeps a label's cache slot in step with its text and style. The setters only raise changed_;
 * Draw and Measure call Bind and then Sync, in that order, because Sync uses cache_ without a null
 * check.
 */
#include "engine/scene/text_label.h"

namespace engine {

void TextLabel::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  changed_ = true;
}

void TextLabel::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  changed_ = true;
}

void TextLabel::Bind(TextCache& texts) {
  if (cache_ == &texts) return;
  // The old slot must go back to its own cache before cache_ is overwritten.
  Release();
  cache_ = &texts;
  slot_ = texts.CreateSlot();
  changed_ = true;
}

void TextLabel::Draw(TextCache& texts, const TextDraw& draw) {
  Bind(texts);
  Sync();
  if (!text_.empty()) texts.Draw(slot_, draw);
}

PointF TextLabel::Measure(TextCache& texts) {
  Bind(texts);
  Sync();
  return texts.InkSize(slot_);
}

PointF TextLabel::RenderedSize() {
  if (cache_ == nullptr) return {};
  Sync();
  return cache_->Size(slot_);
}

void TextLabel::Sync() {
  if (!changed_) return;
  cache_->Set(slot_, text_, style_);
  changed_ = false;
}

void TextLabel::Release() {
  if (cache_ != nullptr) cache_->DestroySlot(slot_);
  cache_ = nullptr;
  slot_ = {};
  changed_ = true;
}

}  // namespace engine
