#pragma once

#include <string_view>

// Opens web pages (the store page, fan pages) in the system browser. Tests and headless runs turn
// it off: then it only logs the address, so no browser starts behind an unattended run.
class UrlOpener {
 public:
  // enabled: true opens pages in the browser, false only logs them.
  explicit UrlOpener(bool enabled) : Enabled_(enabled) {}

  // Opens url, or logs it when opening is off; false when no browser was asked to open it (off, an
  // empty address, or the platform refused, each logged).
  bool Open(std::string_view url) const;

  bool IsEnabled() const { return Enabled_; }

 private:
  bool Enabled_;
};
