/*
 * Checks how an update list behaves when it is changed while being walked. A walk collects the
 * letters of the visited components and runs a hook while at b; the hook adds or removes entries,
 * and the collected string shows what this walk and the next one visit. The order given when
 * adding a component is also the key that removes it.
 */
#include "engine/update_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
namespace {

struct Named : Component {
  explicit Named(char letter) : name(letter) {}
  char name;
};

// Orders compare by the first number, then by the second, so {1, 1} falls between a and b, and {0,
// 0} ahead of a.
constexpr UpdateOrder OrderA{1, 0};
constexpr UpdateOrder OrderB{2, 0};
constexpr UpdateOrder OrderC{2, 1};

// Three listed components a, b, c in that order, and d, which starts unlisted; the walk's hook
// runs while b is being visited.
struct ThreeListed {
  ThreeListed() {
    list.Add(a, OrderA);
    list.Add(b, OrderB);
    list.Add(c, OrderC);
  }

  std::string Walk(const std::function<void()>& whileAtB = {}) {
    std::string seen;
    list.ForEach([&](Component& component) {
      const char name = static_cast<Named&>(component).name;
      seen += name;
      // The letter is recorded before the hook runs, so removing b here still leaves it in this
      // walk's string.
      if (name == 'b' && whileAtB) whileAtB();
    });
    return seen;
  }

  Named a{'a'}, b{'b'}, c{'c'}, d{'d'};
  UpdateList list;
};

TEST(UpdateList, ChangesDuringAWalkTakeEffectAsInACreationOrderWalk) {
  struct Case {
    const char* change;
    std::function<void(ThreeListed&)> atB;
    std::string thisWalk;
    std::string nextWalk;
  };
  // An entry added past b is reached by this walk, one added before b waits for the next, and b
  // taken out and put back is not visited twice.
  const std::vector<Case> cases = {
      {"nothing", [](ThreeListed&) {}, "abc", "abc"},
      {"remove the one ahead", [](ThreeListed& f) { f.list.Remove(OrderC); }, "ab", "ab"},
      {"remove the one behind", [](ThreeListed& f) { f.list.Remove(OrderA); }, "abc", "bc"},
      {"remove the one visited", [](ThreeListed& f) { f.list.Remove(OrderB); }, "abc", "ac"},
      {"add one ahead", [](ThreeListed& f) { f.list.Add(f.d, {3, 0}); }, "abcd", "abcd"},
      {"add one behind", [](ThreeListed& f) { f.list.Add(f.d, {1, 1}); }, "abc", "adbc"},
      {"add one first", [](ThreeListed& f) { f.list.Add(f.d, {0, 0}); }, "abc", "dabc"},
      {"remove and add again the one ahead",
       [](ThreeListed& f) {
         f.list.Remove(OrderC);
         f.list.Add(f.c, OrderC);
       },
       "abc", "abc"},
      {"remove and add again the one visited",
       [](ThreeListed& f) {
         f.list.Remove(OrderB);
         f.list.Add(f.b, OrderB);
       },
       "abc", "abc"},
      {"remove the one behind, then add one behind",
       [](ThreeListed& f) {
         f.list.Remove(OrderA);
         f.list.Add(f.d, {1, 1});
       },
       "abc", "dbc"},
  };
  for (const Case& row : cases) {
    ThreeListed fixture;
    EXPECT_EQ(fixture.Walk([&] { row.atB(fixture); }), row.thisWalk) << row.change;
    EXPECT_EQ(fixture.Walk(), row.nextWalk) << row.change;
    EXPECT_EQ(fixture.list.size(), row.nextWalk.size()) << row.change;
  }
}

TEST(UpdateList, AWalkLeftByAnExceptionLeavesTheListUsable) {
  ThreeListed f;
  // The exception cuts the walk short after a removal made during it. The next walk must still
  // miss a, and the list must know that no walk is going on any more.
  EXPECT_THROW(f.Walk([&f] {
    f.list.Remove(OrderA);
    throw std::runtime_error("broken hook");
  }),
               std::runtime_error);
  EXPECT_EQ(f.Walk(), "bc");
  f.list.Remove(OrderC);
  EXPECT_EQ(f.Walk(), "b") << "outside a walk, removal takes effect at once";
}

}  // namespace
}  // namespace engine
