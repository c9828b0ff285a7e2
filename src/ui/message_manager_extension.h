#pragma once

#include <string_view>

namespace engine {
class Component;
}

// The one-line form of a short alert.
struct MessageManagerExtension {
  // Shows message in the message line when the scene has a message manager; otherwise nothing.
  // mono is the caller and is not otherwise used.
  static void ShowMessage(const engine::Component* mono, std::string_view message);
};
