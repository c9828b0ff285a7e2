#pragma once

#include <string>

#include "engine/component.h"

namespace engine {
class Text;
}

namespace app {

// Shows the frame number and the frame rate on a UI text, refreshed every frame from one
// reused buffer so that it allocates nothing once the buffer has grown.
class FrameCounter : public engine::Component {
 public:
  explicit FrameCounter(engine::Text& text) : text_(&text) {}
  void Update() override;

 private:
  engine::Text* text_;
  std::string buffer_;
};

}  // namespace app
