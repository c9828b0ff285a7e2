#pragma once
// What the platform does for the game beyond its window: the clipboard, web pages and notifications.
// On the desktop SDL2 does the first two (its clipboard, the system browser) and there is no
// notifier to show through; in a web page the browser does all three (src/engine/web/).

#include <string>
#include <string_view>

namespace engine {

// Puts text on the clipboard. False when the platform refused, with its reason in *why when given.
// In a web page the browser copies after the call returns; a later refusal is logged there.
bool CopyToClipboard(std::string_view text, std::string* why = nullptr);

// Opens url in the browser: the system's on the desktop, a new tab from a web page. False when the
// platform refused (a page's pop-up blocker, say), with the reason in *why when given.
bool OpenWebPage(std::string_view url, std::string* why = nullptr);

// Shows a notification now where the platform can and the player allowed it (a web page asks the
// player once, on the first try). False when it was not shown, with the reason in *why when
// given, so that the caller records it instead.
bool ShowNotification(std::string_view title, std::string_view body, std::string* why = nullptr);

}  // namespace engine
