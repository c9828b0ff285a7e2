#pragma once

#include <string_view>

// The build's version texts.
struct Version {
  static constexpr std::string_view version = "1.0";
  // The build number; also the default of the saved "VersionUpdate" key and what the update check compares.
  static constexpr std::string_view bundleVersion = "2019052801";
};
