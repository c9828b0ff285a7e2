#pragma once

#include "engine/component.h"

namespace engine {
class Text;
}

// A button that puts the text of a label on the system clipboard (the engine's native services)
// and says so with the toast "copied!". Put it on an object with a Button; a tap copies what the
// label shows at that moment.
class CopyButton final : public engine::Component {
 public:
  explicit CopyButton(engine::Text& label) : textToCopy(&label) {}

  engine::Text* textToCopy;

  // Hooks the Button on the same object.
  void Start() override;
  // The button's action. When the platform refuses, the toast says the text was not copied.
  void CopyText();
};
