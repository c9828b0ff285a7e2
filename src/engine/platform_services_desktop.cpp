/*
 * Hands clipboard text and web addresses to SDL, turning a nonzero result into false with SDL's
 * error text as the reason; notifications are always refused.
 */
#include <SDL.h>

#include <string>

#include "engine/platform_services.h"

namespace engine {
namespace {

bool Refused(std::string* why, std::string reason) {
  if (why != nullptr) *why = std::move(reason);
  return false;
}

}  // namespace

bool CopyToClipboard(std::string_view text, std::string* why) {
  // SDL takes a C string and a string_view need not end in a zero, so the text is copied.
  const std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) != 0) return Refused(why, SDL_GetError());
  return true;
}

bool OpenWebPage(std::string_view url, std::string* why) {
  const std::string address(url);
  if (SDL_OpenURL(address.c_str()) != 0) return Refused(why, SDL_GetError());
  return true;
}

bool ShowNotification(std::string_view, std::string_view, std::string* why) {
  return Refused(why, "the desktop build has no notifier to show it through");
}

}  // namespace engine
