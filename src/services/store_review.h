#pragma once

#include <string>

#include "foundation/singleton.h"
#include "ui/url_opener.h"

// The platform's store-review prompt. A desktop has no review sheet of its own: the prompt is the
// game's store page, opened in the browser, where the player rates the game. Whatever asks the
// player for a rating (the settings dialog's rate button, the reward program's rate pop-up) asks
// through here.
class StoreReview final : public Singleton<StoreReview> {
 public:
  // storeUrl: the game's store page; openInBrowser false only logs it (tests, headless runs).
  StoreReview(std::string storeUrl, bool openInBrowser) : StoreUrl_(std::move(storeUrl)), Opener_(openInBrowser) {}

  // Shows the prompt; false when no page opened (a toast then says so, unless opening is off).
  bool RequestReview() const;

  const std::string& StoreUrl() const { return StoreUrl_; }

 private:
  std::string StoreUrl_;
  UrlOpener Opener_;
};
