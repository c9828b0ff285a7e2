#pragma once

#include <filesystem>
#include <string>

namespace app {

// A fingerprint of a saved game: the SHA-256, as 64 lower-case hex digits, of every key of the
// preferences file with its value and the value's kind, in key order. Two saves that hold the same
// keys and values give the same digest whatever order they were written in; a changed value, a
// changed kind (1 against "1") or a key added or removed gives another. Throws
// engine::PreferencesError naming the file when it cannot be read.
std::string SaveDigest(const std::filesystem::path& preferencesFile);

}  // namespace app
