#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// One environment variable by its full name; nullopt when it is not set. Tests pass their own.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& variable)>;

// The real process environment. The only reader of the environment in the whole program.
EnvironmentLookup ProcessEnvironment();

}  // namespace engine
