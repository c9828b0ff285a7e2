#pragma once

#include <string>
#include <string_view>

namespace engine {
class Settings;
}
class UrlOpener;

// The web pages the game sends the player to, and whether it may start a browser at all. Every
// setting the pages take is read here, together.
struct WebPages {
  static constexpr std::string_view DefaultStoreUrl = "https://play.google.com/store/apps/details?id=com.squadron.merge";
  static constexpr std::string_view DefaultTwitterUrl = "https://twitter.com/squadron_merge";
  static constexpr std::string_view DefaultFacebookUrl = "https://www.facebook.com/squadron.merge";

  std::string store{DefaultStoreUrl};        // "store-url": the game's store page (rating, review)
  std::string twitter{DefaultTwitterUrl};    // "twitter-url": the settings panel's two fan pages
  std::string facebook{DefaultFacebookUrl};  // "facebook-url"
  bool openInBrowser = false;                // "open-urls": false only logs the address
};

// The pages from the settings "store-url", "twitter-url", "facebook-url" and "open-urls"; pages open
// in the browser unless the run is headless or "open-urls" says otherwise.
WebPages WebPagesFrom(const engine::Settings& settings, bool headless);

// Opens url through opener; when the browser refused it (opening pages is on, yet nothing opened),
// a toast tells the player the page could not be opened. False when no page opened.
bool ShowWebPage(const UrlOpener& opener, std::string_view url);
