// The platform services of a web page: the browser's clipboard, new tabs and notifications.
#include <emscripten/emscripten.h>

#include <string>

#include "engine/platform_services.h"

// Each answers 0 when the browser took the request, else the number of its refusal (see below).
EM_JS(int, squadron_copy_to_clipboard, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 1;
  navigator.clipboard.writeText(UTF8ToString(text))
    .catch((error) => console.warn("[warning] The browser did not copy to the clipboard: " + error.message));
  return 0;
});

EM_JS(int, squadron_open_web_page, (const char* url), {
  const opened = window.open(UTF8ToString(url), "_blank");
  if (!opened) return 1;
  opened.opener = null;  // the page opened cannot reach back into the game's
  return 0;
});

EM_JS(int, squadron_show_notification, (const char* title, const char* body), {
  if (typeof Notification === "undefined") return 1;
  if (Notification.permission === "granted") {
    new Notification(UTF8ToString(title), {body: UTF8ToString(body)});
    return 0;
  }
  if (Notification.permission === "default") {
    Notification.requestPermission();
    return 2;
  }
  return 3;
});

namespace engine {
namespace {

bool Answered(int refusal, std::string* why, std::initializer_list<const char*> reasons) {
  if (refusal == 0) return true;
  if (why != nullptr) *why = *(reasons.begin() + (refusal - 1));
  return false;
}

}  // namespace

bool CopyToClipboard(std::string_view text, std::string* why) {
  return Answered(squadron_copy_to_clipboard(std::string(text).c_str()), why, {"this page may not use the clipboard"});
}

bool OpenWebPage(std::string_view url, std::string* why) {
  return Answered(squadron_open_web_page(std::string(url).c_str()), why,
                  {"the browser blocked the new tab (its pop-up blocker)"});
}

bool ShowNotification(std::string_view title, std::string_view body, std::string* why) {
  return Answered(squadron_show_notification(std::string(title).c_str(), std::string(body).c_str()), why,
                  {"this browser shows no notifications", "the player has not allowed notifications yet (asked now)",
                   "the player does not allow notifications"});
}

}  // namespace engine
