#pragma once

#include <string>
#include <string_view>

#include "engine/setting_declaration.h"

namespace engine {
class Settings;
}
class UrlOpener;

// The settings of the web pages the game sends the player to, and whether it may start a browser.
inline constexpr engine::TextSetting kStoreUrl{
    .name = "store-url",
    .help = "the game's page in the store, which the rate prompt and the settings' rate button open",
    .fallback = "https://play.google.com/store/apps/details?id=com.squadron.merge",
    .valueName = "URL"};
inline constexpr engine::TextSetting kTwitterUrl{.name = "twitter-url",
                                                 .help = "the first fan page of the settings dialog",
                                                 .fallback = "https://twitter.com/squadron_merge",
                                                 .valueName = "URL"};
inline constexpr engine::TextSetting kFacebookUrl{.name = "facebook-url",
                                                  .help = "the second fan page of the settings dialog",
                                                  .fallback = "https://www.facebook.com/squadron.merge",
                                                  .valueName = "URL"};
// Off, a page's address is only logged (tests).
inline constexpr engine::SwitchSetting kOpenUrls{.name = "open-urls",
                                                 .help = "open pages in the browser (off: only log their address)",
                                                 .shownDefault = "on in a window, off headless"};

// The settings above, for the game's catalog.
engine::SettingGroup WebPageSettingGroup();

// The web pages of a run.
struct WebPages {
  std::string store{kStoreUrl.fallback};        // the game's store page (rating, review)
  std::string twitter{kTwitterUrl.fallback};    // the settings dialog's two fan pages
  std::string facebook{kFacebookUrl.fallback};
  bool openInBrowser = false;                   // false only logs the address
};

// The pages of the settings; pages open in the browser unless the run is headless or open-urls says
// otherwise.
WebPages WebPagesFrom(const engine::Settings& settings, bool headless);

// Opens url through opener; when the browser refused it (opening pages is on, yet nothing opened),
// a toast tells the player the page could not be opened. False when no page opened.
bool ShowWebPage(const UrlOpener& opener, std::string_view url);
