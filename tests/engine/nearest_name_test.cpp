#include "engine/nearest_name.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NearestName, FindsTheNameAFewLettersAwayAndNothingFurther) {
  const std::vector<std::string_view> names = {"seed", "headless", "data-dir", "backend-pass-phrase", "dt"};
  struct Case {
    std::string_view word;
    std::optional<std::string_view> nearest;
  };
  const Case cases[] = {
      {"sed", "seed"},                                 // a letter left out
      {"SEED", "seed"},                                // case aside
      {"haedless", "headless"},                        // neighbours swapped
      {"backend-pas-phase", "backend-pass-phrase"},    // two edits in a long name
      {"dir", std::nullopt},                           // too far from "data-dir"
      {"d", "dt"},
      {"colour", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestName(c.word, names), c.nearest) << c.word;
}

}  // namespace
}  // namespace engine
