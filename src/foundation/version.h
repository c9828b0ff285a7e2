#pragma once

#include <string_view>

// The build's version texts.
struct Version {
  // The game's name as the player's desktop shows it (window title, notifications).
  static constexpr std::string_view productName = "Squadron";
  // The platform's identifier of the app, which names what the game leaves on the device outside its
  // save (the scheduled notifications).
  static constexpr std::string_view bundleIdentifier = "com.squadron.merge";
  static constexpr std::string_view version = "1.0";
  // The build number; also the default of the saved "VersionUpdate" key and what the update check compares.
  static constexpr std::string_view bundleVersion = "2019052801";
};
