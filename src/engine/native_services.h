#pragma once

#include <string>
#include <string_view>

namespace engine {

// The platform services the game reaches while it plays, as one object the engine holds
// (Engine::native), so that a test can put a recording one in its place and see what the game
// asked for without touching the desktop. This one hands every call to the platform
// (platform_services.h).
class NativeServices {
 public:
  virtual ~NativeServices() = default;

  // Puts text on the system clipboard; false when the platform refused, with its reason in *why
  // when given.
  virtual bool CopyToClipboard(std::string_view text, std::string* why = nullptr);
};

}  // namespace engine
