#pragma once

#include <stdexcept>

namespace engine {

// A bad command line, an unreadable or unknown-keyed settings file, or a value of the wrong form;
// the text names the setting (or the argument) and where its value came from.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
