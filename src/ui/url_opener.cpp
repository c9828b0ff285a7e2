#include "ui/url_opener.h"

#include <SDL.h>

#include <string>

#include "engine/log.h"

bool UrlOpener::Open(std::string_view url) const {
  if (url.empty()) {
    engine::LogWarning("No page to open: the address is empty");
    return false;
  }
  if (!Enabled_) {
    engine::LogInfo("Page not opened (opening pages is off): {0}", url);
    return false;
  }
  const std::string address(url);
  if (SDL_OpenURL(address.c_str()) != 0) {
    engine::LogWarning("Could not open {0}: {1}", url, SDL_GetError());
    return false;
  }
  engine::LogInfo("Opened {0}", url);
  return true;
}
