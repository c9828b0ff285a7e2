/*
 * Turns a page address into a browser request, checking for an empty address before the on/off
 * switch, so that mistake is warned about even in runs that open nothing.
 */
#include "ui/url_opener.h"

#include <string>

#include "engine/log.h"
#include "engine/platform_services.h"

bool UrlOpener::Open(std::string_view url) const {
  if (url.empty()) {
    engine::LogWarning("No page to open: the address is empty");
    return false;
  }
  if (!Enabled_) {
    engine::LogInfo("Page not opened (opening pages is off): {0}", url);
    return false;
  }
  std::string why;
  if (!engine::OpenWebPage(url, &why)) {
    engine::LogWarning("Could not open {0}: {1}", url, why);
    return false;
  }
  engine::LogInfo("Opened {0}", url);
  return true;
}
