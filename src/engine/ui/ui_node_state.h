#pragma once

#include "engine/render/draw_types.h"

namespace engine {

class Button;
class GameObject;
class ScrollView;

// What the UI objects around an element pass down to it: canvas group opacity and flags, the
// look of enclosing buttons, and the clip of enclosing scroll views. Drawing and hit testing
// walk the same tree with the same rules through this.
struct UINodeState {
  float alpha = 1;
  Color tint = kWhite;
  bool interactable = true;    // every enclosing canvas group lets buttons be used
  bool blocksRaycasts = true;  // every enclosing canvas group takes presses
  bool clipped = false;
  RectF clip{};                // screen rect everything is cut to, when clipped
};

// The parts of one object that shape the state below it.
struct UIObjectParts {
  Button* button = nullptr;          // the first enabled button
  ScrollView* scrollView = nullptr;  // the first enabled scroll view
  bool isCanvas = false;             // carries an enabled UICanvas
};

// The state inside `object` given the state around it: its enabled canvas groups, its button's
// look and its scroll view's viewport apply to the object itself and everything below it.
UINodeState EnterUIObject(const GameObject& object, const UINodeState& outer, UIObjectParts* parts = nullptr);

// The state around a canvas's root object: what the objects above it pass down.
UINodeState StateAbove(const GameObject& root);

// The intersection of two rects (zero size when they do not meet).
RectF Intersect(const RectF& a, const RectF& b);

}  // namespace engine
