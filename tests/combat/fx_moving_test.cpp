/*
 * Runs one FxMoving in a small engine with chance replaced by scripted draws, and checks its
 * starting state, its turn at an end and its path after being placed by hand. Each test first
 * calls Build, whose draws are used up in order: starting end, speed, height, then a new height
 * and speed at the turn. Time passes only when a test calls engine::Step, so each position follows
 * from speed times the stepped seconds.
 */
#include "combat/fx_moving.h"
#include "engine/engine_services.h"
#include "engine/game_object.h"
#include "harness/owned_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/engine_calls.h"
#include "engine/random.h"

namespace {

// A drift between x = -2 and x = 2 of its parent, at heights 3 - 1 to 3 + 0.5, with chance played
// back from the given draws.
class FxMovingTest : public testing::Test {
 protected:
  void Build(std::vector<float> draws) {
    auto scripted = std::make_unique<engine::ScriptedRandom>(std::move(draws));
    // Taken before ownership moves on; the pointer is good only until the next Build replaces the
    // engine.
    random = scripted.get();
    engine.reset();
    engine::EngineServices services;
    services.random = std::move(scripted);
    engine = std::make_unique<engine::test_support::OwnedEngine>(std::move(services));
    engine::GameObject& object = engine::CreateObject(*engine, "bonus");
    // Kept inactive until the ends, offsets and listener are set, so activation starts the drift
    // with them in place.
    object.SetActive(false);
    moving = &object.AddComponent<FxMoving>();
    moving->PositionStart_ = {-2.0f, 3.0f, 0.0f};
    moving->PositionEnd_ = {2.0f, 3.0f, 0.0f};
    moving->OffsetRandomUp_ = {0.0f, 0.5f, 0.0f};
    moving->OffsetRandomDown_ = {0.0f, 1.0f, 0.0f};
    moving->OnMovingEnd.Add(this, [this] { ++turns; });
    object.SetActive(true);
  }

  engine::Vec2 Local() const { return moving->transform().localPosition(); }
  bool Mirrored() const { return moving->transform().localScale().x < 0.0f; }

  std::unique_ptr<engine::test_support::OwnedEngine> engine;
  engine::ScriptedRandom* random = nullptr;
  FxMoving* moving = nullptr;
  int turns = 0;
};

TEST_F(FxMovingTest, StartsAtARandomEndHeadingForTheOther) {
  struct Case {
    float endDraw;
    float startX;
    bool direction;
  };
  for (const Case c : {Case{0.0f, -2.0f, true}, Case{1.0f, 2.0f, false}}) {
    Build({c.endDraw, 1.0f, 0.0f});  // end, speed 1, lowest height
    EXPECT_EQ(moving->Direction(), c.direction) << c.endDraw;
    EXPECT_EQ(Local(), (engine::Vec2{c.startX, 2.0f})) << c.endDraw;
    EXPECT_EQ(Mirrored(), !c.direction) << c.endDraw << ": faces the way it goes";
    EXPECT_FLOAT_EQ(moving->Speed(), 1.0f);
  }
}

TEST_F(FxMovingTest, BouncesAtEachEndWithANewHeightAndSpeed) {
  // Start at -2 heading right at speed 1, height 3; the turn draws height 3.5, then speed 0.8.
  Build({0.0f, 1.0f, 2.0f / 3.0f, 1.0f, 0.0f});
  // 15 steps of 0.25 s at speed 1 cover 3.75, from -2 to 1.75; the sixteenth lands exactly on 2.
  // The height draw of 2/3 gives 2 + 1.5 * 2/3 = 3.
  for (int i = 0; i < 15; ++i) engine::Step(*engine, 0.25f);
  EXPECT_FLOAT_EQ(Local().x, 1.75f);
  EXPECT_FLOAT_EQ(Local().y, 3.0f);
  EXPECT_EQ(turns, 0);

  engine::Step(*engine, 0.25f);
  EXPECT_EQ(turns, 1) << "reaching the end turns it";
  EXPECT_FALSE(moving->Direction());
  EXPECT_TRUE(Mirrored());
  EXPECT_FLOAT_EQ(Local().x, 2.0f);
  EXPECT_FLOAT_EQ(Local().y, 3.5f);
  EXPECT_FLOAT_EQ(moving->Speed(), 0.8f);

  engine::Step(*engine, 0.25f);
  EXPECT_FLOAT_EQ(Local().x, 1.8f) << "back towards the start at the new speed";
  // Three draws at the start and two at the turn use up all five.
  EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(FxMovingTest, SetPositionMovesItAndItDriftsOnFromThere) {
  Build({0.0f, 1.0f, 0.0f});
  moving->SetPosition({0.5f, 2.5f, 0.0f});
  EXPECT_EQ(Local(), (engine::Vec2{0.5f, 2.5f}));
  engine::Step(*engine, 0.25f);
  EXPECT_EQ(Local(), (engine::Vec2{0.75f, 2.5f}));
}

}  // namespace
