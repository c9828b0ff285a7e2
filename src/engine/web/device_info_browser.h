#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/device_info.h"

namespace engine {

// The device as a web page sees it:
// - identifier: 32 lower-case hex digits drawn from the secure random source on the first visit
//   and kept in a file of the save folder (IndexedDB), so it lasts as long as the saves do; no
//   browser fact is sent (the page has no stable id of its own, and should not invent one from
//   fingerprints);
// - model: the browser's platform text ("Android", "Linux x86_64"...), or "Web browser";
// - name: "Web browser"; kind: Handheld with a coarse (touch) pointer, else Desktop;
// - interfaces: none (a page cannot see them).
class BrowserDeviceInfo final : public DeviceInfo {
 public:
  // idFile holds the identifier; warn receives a line when it cannot be read or kept (may be empty).
  explicit BrowserDeviceInfo(std::filesystem::path idFile, std::function<void(std::string_view)> warn = {});

  std::string UniqueIdentifier() const override { return identifier_; }
  std::string Model() const override;
  std::string Name() const override { return "Web browser"; }
  DeviceKind Kind() const override;
  std::vector<NetworkInterface> NetworkInterfaces() const override { return {}; }

 private:
  std::string identifier_;
};

}  // namespace engine
