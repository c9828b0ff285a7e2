#pragma once

#include <span>

#include "engine/vec2.h"

namespace engine {

class Button;
class GameObject;
class ScrollView;
class UICanvas;

// What lies under a screen point.
struct UIHit {
  GameObject* target = nullptr;       // the topmost element that takes presses, or nullptr
  Button* button = nullptr;           // the first enabled button on the target or above it
  bool buttonUsable = false;          // that button and its enclosing groups are interactable
  ScrollView* scrollView = nullptr;   // the nearest enabled scroll view on the target or above
};

// Finds the topmost element under `screen` (logical pixels, y down) across `canvases`, given
// back to front as CollectCanvases gives them: later canvases, later siblings and children
// before parents come first, as they are drawn over the others. An element takes presses when
// it is a raycast target or carries a button, every enclosing canvas group blocks raycasts and
// no enclosing scroll view clips the point away. Inactive objects and disabled components are
// passed over.
UIHit RaycastUI(std::span<UICanvas* const> canvases, Vec2 screen);

}  // namespace engine
