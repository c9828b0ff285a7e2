#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Text that nests arrays and objects deeper than the reader allows.
class JsonTooDeep : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses text as JSON whose arrays and objects nest at most maxDepth levels ({"a":[1]} nests two).
// Deeper text is refused while it is read, so no deep tree is ever built: copying, comparing or
// writing a tree recurses once per level, and a hostile text of a few hundred kilobytes would
// exhaust the stack. Throws nlohmann::json::exception for text that is not JSON (a parse_error, or
// an out_of_range for a number past what a double holds, such as 1e400), JsonTooDeep ("nested
// deeper than <maxDepth> levels") for text nested deeper.
nlohmann::json ParseBoundedJson(std::string_view text, int maxDepth);

}  // namespace engine
