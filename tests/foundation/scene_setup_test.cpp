/*
 * Checks a keep that holds one value per type: the first request makes it, later ones get the same
 * object, and values are destroyed in the reverse order of their making. That order is seen
 * through types that log their name as they die.
 */
#include "foundation/scene_setup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A kept value that says when it goes (a moved-from one says nothing).
class Farewell {
 public:
  Farewell(std::vector<std::string>& log, std::string name) : log_(&log), name_(std::move(name)) {}
  // Taking the log pointer silences the source, so moving a value into the keep logs nothing and
  // only its final holder reports.
  Farewell(Farewell&& other) noexcept : log_(std::exchange(other.log_, nullptr)), name_(std::move(other.name_)) {}
  Farewell& operator=(Farewell&&) = delete;
  ~Farewell() {
    if (log_ != nullptr) log_->push_back(name_);
  }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};
// Two separate types are needed, since the keep would hand back the first value for a repeated
// type.
struct Table : Farewell {
  using Farewell::Farewell;
};
struct ViewOverTable : Farewell {
  using Farewell::Farewell;
};

TEST(SceneKeep, MakesEachTypeOnceAndHandsBackTheSameValue) {
  SceneKeep kept;
  int makes = 0;
  const auto make = [&makes] {
    ++makes;
    return std::string("levels");
  };
  const std::string& first = kept.Keep<std::string>(make);
  const std::string& second = kept.Keep<std::string>(make);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(makes, 1);
  EXPECT_EQ(kept.Keep<int>([] { return 7; }), 7) << "another type is kept beside it";
  EXPECT_EQ(kept.Keep<std::string>([] { return std::string("other"); }), "levels");
}

TEST(SceneKeep, AFailedMakeKeepsNothingAndTheNextCallTriesAgain) {
  SceneKeep kept;
  EXPECT_THROW(kept.Keep<std::string>([]() -> std::string { throw std::runtime_error("bad table"); }),
               std::runtime_error);
  EXPECT_EQ(kept.Keep<std::string>([] { return std::string("fixed"); }), "fixed");
}

TEST(SceneKeep, AViewGoesBeforeTheTableItWasMadeFrom) {
  // Declared outside the block because the destructors write to it when the keep goes.
  std::vector<std::string> gone;
  {
    SceneKeep kept;
    kept.Keep<Table>([&gone] { return Table(gone, "table"); });
    kept.Keep<ViewOverTable>([&gone] { return ViewOverTable(gone, "view"); });
    EXPECT_TRUE(gone.empty());
  }
  EXPECT_EQ(gone, (std::vector<std::string>{"view", "table"}));
}

}  // namespace
