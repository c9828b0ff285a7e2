#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The candidate that word most likely misspells, case aside: the fewest letters changed, added,
// removed or swapped with a neighbour, and no more than a third of word's letters (at least one).
// nullopt when none is that close. For "did you mean" hints.
std::optional<std::string_view> NearestName(std::string_view word, const std::vector<std::string_view>& candidates);

}  // namespace engine
