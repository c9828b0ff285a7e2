/*
 * Turns a scroll offset into the content's position. The setters change offset_ and then call
 * Layout, which clamps it and moves the content; the range is worked out from the current sizes on
 * each use, so resized content needs only another Layout.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/engine_calls.h"
#include "engine/game_object.h"

namespace engine {

void ScrollView::SetContent(GameObject& content) {
  content_ = content.ref();
  Layout();
}

GameObject* ScrollView::content() const { return content_.IsNull() ? nullptr : engine::Resolve(engine(), content_); }

float ScrollView::scrollRange() const {
  const GameObject* list = content();
  const UIRect* rect = list != nullptr ? list->GetComponent<UIRect>() : nullptr;
  if (rect == nullptr) return 0;
  return std::max(0.0f, rect->size.y - size.y);
}

float ScrollView::verticalNormalizedPosition() const {
  const float range = scrollRange();
  return range > 0 ? 1 - offset_ / range : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  offset_ = (1 - std::clamp(position, 0.0f, 1.0f)) * scrollRange();
  Layout();
}

void ScrollView::ScrollBy(float pixels) {
  offset_ += pixels;
  Layout();
}

void ScrollView::Layout() {
  GameObject* list = content();
  const UIRect* rect = list != nullptr ? list->GetComponent<UIRect>() : nullptr;
  if (rect == nullptr) return;
  const Transform* parent = list->transform().parent();
  // The position below is relative to the viewport, which holds only for a direct child.
  if (parent == nullptr || &parent->gameObject() != &gameObject()) return;
  offset_ = std::clamp(offset_, 0.0f, scrollRange());
  // Local y grows downwards: the content's top sits at the viewport's top, less the offset.
  Transform& moved = list->transform();
  // Viewport 400 high, content 1000 and offset 100 give -200 + 500 - 100 = 200.
  moved.SetLocalPosition({moved.localPosition().x, -0.5f * size.y + 0.5f * rect->size.y - offset_});
}

}  // namespace engine
