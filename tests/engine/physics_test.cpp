/*
 * Checks collider geometry, the queries of the physics world, and the enter and exit calls that
 * triggers send. The first tests work on bare shapes. PhysicsFixture then places colliders in an
 * engine for casts and overlap queries, and TriggerFixture adds a recorder to their objects and
 * steps frames to compare the reported contacts, in order, with an expected log.
 */
#include "engine/game_object.h"
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/engine.h"

namespace engine {
namespace {

using EventLog = std::vector<std::string>;
using Kind = ColliderShape::Kind;

// Absolute margin for results that pass through sums, roots or trigonometry at coordinates of a
// few units.
constexpr float Tolerance = 1e-4f;

struct SweepCase {
  const char* name;
  Vec2 origin;
  Vec2 halfSize;
  Vec2 direction;
  float maxDistance;
  ColliderShape target;
  bool hits;
  float distance;  // when it hits
  Vec2 normal;     // when it hits
};

TEST(ColliderShape, SweptBoxFindsTheFirstContact) {
  const ColliderShape box = ColliderShape::Box({0, 5}, {0.5f, 0.5f});
  const ColliderShape circle = ColliderShape::Circle({0, 5}, 1.0f);
  // The box's top-right corner, 0.5 left of the circle's centre, meets the circle sqrt(0.75) below it.
  const float cornerGap = 5.0f - 0.2f - std::sqrt(0.75f);
  // Distances run from the moving box's centre at the start to its centre at contact. For "box
  // face" the near face is at 5 - 0.5 = 4.5, and the moving box's half height of 0.1 leaves 4.4.
  // The "circle face" gives 5 - 1 - 0.1 = 3.9. In the grazing case the offset 0.6 equals 0.5 +
  // 0.1, so edges that just touch count as a hit. A sweep that starts inside reports distance 0
  // and a normal against its direction.
  const SweepCase cases[] = {
      {"box face", {0, 0}, {0.1f, 0.1f}, {0, 1}, 10, box, true, 4.4f, {0, -1}},
      {"box beside the path", {0.7f, 0}, {0.1f, 0.1f}, {0, 1}, 10, box, false, 0, {}},
      {"box grazed by the edge", {0.6f, 0}, {0.1f, 0.1f}, {0, 1}, 10, box, true, 4.4f, {0, -1}},
      {"box out of reach", {0, 0}, {0.1f, 0.1f}, {0, 1}, 4.3f, box, false, 0, {}},
      {"box behind", {0, 0}, {0.1f, 0.1f}, {0, -1}, 10, box, false, 0, {}},
      {"box from the side", {-3, 5}, {0.1f, 0.1f}, {1, 0}, 10, box, true, 2.4f, {-1, 0}},
      {"starting inside the box", {0, 4.5f}, {0.1f, 0.1f}, {0, 1}, 10, box, true, 0, {0, -1}},
      {"standing still outside", {0, 0}, {0.1f, 0.1f}, {0, 0}, 10, box, false, 0, {}},
      {"circle face", {0, 0}, {0.1f, 0.1f}, {0, 1}, 10, circle, true, 3.9f, {0, -1}},
      {"circle met by the box corner", {-1, 0}, {0.5f, 0.2f}, {0, 1}, 10, circle, true, cornerGap,
       {-0.5f, -std::sqrt(0.75f)}},
      {"circle passed by", {-1.2f, 0}, {0.1f, 0.1f}, {0, 1}, 10, circle, false, 0, {}},
  };
  for (const SweepCase& c : cases) {
    const auto contact = SweepBox(c.origin, c.halfSize, c.direction, c.maxDistance, c.target);
    ASSERT_EQ(contact.has_value(), c.hits) << c.name;
    if (!contact) continue;
    EXPECT_NEAR(contact->distance, c.distance, Tolerance) << c.name;
    EXPECT_NEAR(contact->normal.x, c.normal.x, Tolerance) << c.name;
    EXPECT_NEAR(contact->normal.y, c.normal.y, Tolerance) << c.name;
  }
}

TEST(ColliderShape, OverlapsAreClosed) {
  struct Case {
    const char* name;
    ColliderShape a;
    ColliderShape b;
    bool overlap;
  };
  // Exact contact counts as overlap, and a gap of 0.01 ends it. The corner cases need the true
  // distance to the corner (1, 1): from (1.6, 1.6) it is about 0.85, beyond the radius of 0.8
  // although the bounding boxes overlap, and from (1.5, 1.5) it is about 0.71.
  const Case cases[] = {
      {"boxes touching edges", ColliderShape::Box({0, 0}, {1, 1}), ColliderShape::Box({2, 0}, {1, 1}), true},
      {"boxes apart", ColliderShape::Box({0, 0}, {1, 1}), ColliderShape::Box({2.01f, 0}, {1, 1}), false},
      {"circles touching", ColliderShape::Circle({0, 0}, 1), ColliderShape::Circle({0, 2}, 1), true},
      {"circles apart", ColliderShape::Circle({0, 0}, 1), ColliderShape::Circle({0, 2.01f}, 1), false},
      {"circle near the box corner", ColliderShape::Box({0, 0}, {1, 1}), ColliderShape::Circle({1.6f, 1.6f}, 0.8f),
       false},
      {"circle over the box corner", ColliderShape::Circle({1.5f, 1.5f}, 0.8f), ColliderShape::Box({0, 0}, {1, 1}),
       true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlap) << c.name;
    // The result must not depend on the order of the arguments.
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlap) << c.name << " (swapped)";
  }
}

TEST(ColliderShape, TurnedBoxIsBoundedByItsAxisAlignedBox) {
  // Takes the full size and returns half sizes. At 90 degrees 2 x 0.5 becomes 0.5 x 2, so the
  // halves are 0.25 and 1.
  const Vec2 quarter = TurnedBoxHalfSize({2, 0.5f}, 90);
  EXPECT_NEAR(quarter.x, 0.25f, Tolerance);
  EXPECT_NEAR(quarter.y, 1.0f, Tolerance);
  // Each half is 1 * cos 45 + 1 * sin 45, which is the square root of 2.
  const Vec2 eighth = TurnedBoxHalfSize({2, 2}, 45);
  EXPECT_NEAR(eighth.x, std::sqrt(2.0f), Tolerance);
}

// A scene fixture with helpers to place colliders.
struct PhysicsFixture : ::testing::Test {
  Engine engine;

  // Puts each collider on an object of its own. The engine owns both, so the returned reference
  // lasts only as long as that object.
  BoxCollider& Box(const char* name, Vec2 position, Vec2 size = {1, 1}, bool trigger = false) {
    GameObject& object = engine.CreateObject(name);
    object.transform().SetPosition(position);
    auto& collider = object.AddComponent<BoxCollider>(size);
    collider.isTrigger = trigger;
    return collider;
  }
  CircleCollider& Circle(const char* name, Vec2 position, float radius, bool trigger = false) {
    GameObject& object = engine.CreateObject(name);
    object.transform().SetPosition(position);
    auto& collider = object.AddComponent<CircleCollider>(radius);
    collider.isTrigger = trigger;
    return collider;
  }
  Physics& physics() { return engine.physics(); }
};

TEST_F(PhysicsFixture, BoxCastReturnsTheNearestHitWithItsPointAndNormal) {
  // Created before the nearer box, so returning the first collider found would fail the test.
  Box("far", {0, 8});
  BoxCollider& near = Box("near", {0, 5});
  Box("beside", {3, 2});
  // BoxCast takes the full size, unlike SweepBox with its half size. The target's face is at 4.5
  // and half of 0.2 is 0.1, hence the distance of 4.4 and the contact point at 4.5.
  const CastHit hit = physics().BoxCast({0, 0}, {0.2f, 0.2f}, 0, {0, 1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &near);
  EXPECT_NEAR(hit.distance, 4.4f, Tolerance);
  EXPECT_NEAR(hit.point.x, 0.0f, Tolerance);
  EXPECT_NEAR(hit.point.y, 4.5f, Tolerance);
  EXPECT_EQ(hit.normal, (Vec2{0, -1}));
  EXPECT_FALSE(physics().BoxCast({0, 0}, {0.2f, 0.2f}, 0, {0, 1}, 4.3f)) << "out of reach";
  EXPECT_FALSE(physics().BoxCast({0, 0}, {0.2f, 0.2f}, 0, {0, -1}, 10)) << "wrong way";
  EXPECT_EQ(physics().BoxCast({0, 0}, {0.2f, 0.2f}, 0, {0, 2}, 10).collider, &near) << "direction is normalised";
}

TEST_F(PhysicsFixture, BoxCastSkipsWhatDoesNotTakePart) {
  BoxCollider& inactive = Box("inactive", {0, 2});
  BoxCollider& disabled = Box("disabled", {0, 3});
  BoxCollider& destroyed = Box("destroyed", {0, 4});
  BoxCollider& child = Box("child", {0, 5});
  BoxCollider& live = Box("live", {0, 6});
  GameObject& parent = engine.CreateObject("parent");
  // The child's own active flag is never changed. Only its parent's state takes it out of the cast
  // and brings it back.
  child.transform().SetParent(&parent.transform());
  inactive.gameObject().SetActive(false);
  disabled.SetEnabled(false);
  // No frame runs before the casts, so the mark alone has to exclude the collider.
  engine.Destroy(destroyed.gameObject());
  parent.SetActive(false);
  // Every excluded box lies nearer than the live one, so a filter that failed would show up as the
  // wrong collider.
  EXPECT_EQ(physics().BoxCast({0, 0}, {0.2f, 0.2f}, 0, {0, 1}, 10).collider, &live);
  parent.SetActive(true);
  EXPECT_EQ(physics().BoxCast({0, 0}, {0.2f, 0.2f}, 0, {0, 1}, 10).collider, &child) << "back when reactivated";
}

TEST_F(PhysicsFixture, BoxCastTurnsTheBoxAndFiltersByTag) {
  // A flat box 2 wide and 0.2 high; turned 90 degrees it is 0.2 wide and misses the target.
  Box("off-centre", {0.8f, 5}, {0.2f, 0.2f});
  // The target spans 0.7 to 0.9 across the path, within the flat box's half width of 1 but outside
  // the turned box's 0.1.
  EXPECT_TRUE(physics().BoxCast({0, 0}, {2, 0.2f}, 0, {0, 1}, 10));
  EXPECT_FALSE(physics().BoxCast({0, 0}, {2, 0.2f}, 90, {0, 1}, 10));

  // Lies nearer than the enemy, so the unfiltered cast stops here while the cast for "Enemy" has
  // to look past it.
  BoxCollider& zone = Box("zone", {0, 2}, {4, 1}, true);
  BoxCollider& enemy = Box("enemy", {0, 7});
  enemy.gameObject().SetTag("Enemy");
  // Set on the collider, where it takes precedence over the object's tag. The enemy has only an
  // object tag, and the filter finds it through that.
  zone.SetTag("DeathBox");
  EXPECT_EQ(physics().BoxCast({0, 0}, {0.2f, 0.2f}, 0, {0, 1}, 10).collider, &zone) << "triggers are hit";
  EXPECT_EQ(physics().BoxCast({0, 0}, {0.2f, 0.2f}, 0, {0, 1}, 10, "Enemy").collider, &enemy);
  EXPECT_TRUE(zone.CompareTag("DeathBox"));
  zone.SetTag("");
  EXPECT_EQ(zone.tag(), "Untagged") << "the object's tag again";
}

TEST_F(PhysicsFixture, CollidersFollowOffsetAndScale) {
  BoxCollider& box = Box("box", {1, 1}, {1, 2});
  box.offset = {1, 0};
  box.transform().SetLocalScale({-2, 3});
  const ColliderShape boxShape = box.worldShape();
  // Across: 1 + 1 * -2 = -1. The half size is 1 * 2 / 2 = 1 across and 2 * 3 / 2 = 3 up.
  EXPECT_EQ(boxShape.centre, (Vec2{-1, 1})) << "the offset is scaled, mirror included";
  EXPECT_EQ(boxShape.halfSize, (Vec2{1, 3})) << "sizes are not mirrored";

  CircleCollider& circle = Circle("circle", {0, 0}, 0.5f);
  circle.transform().SetLocalScale({2, 4});
  // 0.5 times the larger scale, 4, gives 2.
  EXPECT_FLOAT_EQ(circle.worldShape().radius, 2.0f) << "the larger axis";
}

TEST_F(PhysicsFixture, OverlapCircleAllReturnsEveryOverlappingCollider) {
  BoxCollider& box = Box("box", {1.4f, 0});
  CircleCollider& circle = Circle("circle", {0, -1.5f}, 0.6f, true);
  Box("far", {5, 5});
  Box("inactive", {0, 0}).gameObject().SetActive(false);
  std::vector<Collider*> found{&box};  // stale contents are replaced
  // The box's left edge is at 1.4 - 0.5 = 0.9, inside the radius of 1. The circle's centre is 1.5
  // away, less than 1 + 0.6. The return value is the number of colliders found.
  EXPECT_EQ(physics().OverlapCircleAll({0, 0}, 1.0f, found), 2);
  EXPECT_EQ(found, (std::vector<Collider*>{&box, &circle}));
  EXPECT_EQ(physics().OverlapCircleAll({10, 10}, 1.0f, found), 0);
  EXPECT_TRUE(found.empty());
}

TEST_F(PhysicsFixture, OverlapPointFindsTheColliderUnderAPoint) {
  BoxCollider& box = Box("box", {0, 0}, {2, 2});
  CircleCollider& circle = Circle("circle", {5, 0}, 1);
  EXPECT_EQ(physics().OverlapPoint({1, 1}), &box) << "on the corner";
  // An offset of 0.7 on both axes is about 0.99 from the centre, just inside the radius of 1,
  // while 0.8 on both is about 1.13.
  EXPECT_EQ(physics().OverlapPoint({5.7f, 0.7f}), &circle);
  EXPECT_EQ(physics().OverlapPoint({5.8f, 0.8f}), nullptr) << "outside the circle, inside its box";
}

// Writes "<object>.Enter(<other>)" and "<object>.Exit(<other>)" to a shared log.
class TriggerRecorder : public Component {
 public:
  explicit TriggerRecorder(EventLog& log) : log_(&log) {}
  // Optional reaction to an enter. It runs after the line has been written, so any exit it causes
  // is logged behind the enter.
  std::function<void(Collider& other)> onEnter;

  void OnTriggerEnter(Collider& other) override {
    Write("Enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { Write("Exit", other); }

 private:
  void Write(const char* what, Collider& other) {
    log_->push_back(gameObject().name() + "." + what + "(" + other.gameObject().name() + ")");
  }
  // Borrowed, and written to even while the engine is torn down.
  EventLog* log_;
};

// A base of its own so that the log outlives the engine, whose teardown still reports exits.
struct TriggerLog {
  EventLog log;
};

// Bases are destroyed in reverse order, so TriggerLog has to come first for the log to survive the
// engine in PhysicsFixture.
struct TriggerFixture : TriggerLog, PhysicsFixture {
  // Adds a recorder to the collider's object and hands the same collider back with its type kept,
  // so the call can wrap Box or Circle in a declaration.
  template <class C>
  C& Recorded(C& collider) {
    collider.gameObject().template AddComponent<TriggerRecorder>(log);
    return collider;
  }
  // Steps frames and returns what they reported.
  EventLog Frames(int count = 1) {
    // Also drops what was logged between frames, for example by SetActive. Tests that care about
    // those lines read the log before calling this.
    log.clear();
    for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    return log;
  }
};

TEST_F(TriggerFixture, ContactEntersOnceAndExitsOnce) {
  BoxCollider& zone = Recorded(Box("zone", {0, 0}, {4, 1}, true));
  CircleCollider& enemy = Recorded(Circle("enemy", {0, 3}, 0.5f));
  EXPECT_EQ(Frames(2), EventLog{});
  // The circle's lowest point is now 1 - 0.5 = 0.5, exactly the zone's top edge, and touching is
  // enough to enter.
  enemy.transform().SetPosition({0, 1});
  EXPECT_EQ(Frames(), (EventLog{"zone.Enter(enemy)", "enemy.Enter(zone)"}));
  enemy.transform().SetPosition({1, 0.5f});
  EXPECT_EQ(Frames(3), EventLog{}) << "staying inside reports nothing";
  enemy.transform().SetPosition({0, -3});
  // The second frame would reveal an exit that was reported twice.
  EXPECT_EQ(Frames(2), (EventLog{"zone.Exit(enemy)", "enemy.Exit(zone)"}));
  (void)zone;
}

TEST_F(TriggerFixture, ContactsBeginEndAndContinueTogetherInWorldOrder) {
  Recorded(Box("zone", {0, 0}, {4, 1}, true));
  BoxCollider& stays = Recorded(Box("stays", {-1, 0}));
  BoxCollider& leaves = Recorded(Box("leaves", {0, 0}));
  BoxCollider& arrives = Recorded(Box("arrives", {0, 5}));
  BoxCollider& late = Recorded(Box("late", {5, 5}, {1, 1}, true));
  // Sets up the contacts of the zone with "stays" and "leaves". The enters logged here are cleared
  // by the next call.
  Frames();
  arrives.transform().SetPosition({1, 0});
  leaves.transform().SetPosition({0, -5});
  late.transform().SetPosition({1.5f, 0});
  // Exits come before the frame's enters. The new pairs follow the order in which the colliders
  // were created: zone and arrives, zone and late, then arrives and late. Nothing is said of
  // "stays", whose contact goes on.
  EXPECT_EQ(Frames(), (EventLog{"zone.Exit(leaves)", "leaves.Exit(zone)", "zone.Enter(arrives)", "arrives.Enter(zone)",
                           "zone.Enter(late)", "late.Enter(zone)", "arrives.Enter(late)", "late.Enter(arrives)"}))
      << "a trigger touches any collider, another trigger included";
  leaves.transform().SetPosition({0, 0});
  // Moves within the zone, which spans -2 to 2, so the contact continues and stays out of the log.
  stays.transform().SetPosition({-1.5f, 0});
  EXPECT_EQ(Frames(2), (EventLog{"zone.Enter(leaves)", "leaves.Enter(zone)"}));
}

TEST_F(TriggerFixture, OnlyPairsWithATriggerOnDifferentObjectsReport) {
  // These two overlap, but with no trigger in the pair nothing is reported.
  Recorded(Box("solid a", {0, 0}));
  Recorded(Box("solid b", {0.5f, 0}));
  BoxCollider& own = Box("own", {5, 0}, {1, 1}, true);
  Recorded(own);
  // A second collider on the trigger's own object, and a pair on one object must stay silent.
  own.gameObject().AddComponent<BoxCollider>();
  EXPECT_EQ(Frames(), EventLog{});
}

TEST_F(TriggerFixture, InactiveCollidersReportNothingUntilTheyTakePart) {
  Recorded(Box("zone", {0, 0}, {4, 1}, true));
  BoxCollider& hidden = Recorded(Box("hidden", {0, 0}));
  BoxCollider& off = Recorded(Box("off", {1, 0}));
  hidden.gameObject().SetActive(false);
  // Stays off for the whole test, so it must be missing from the log even after "hidden" comes
  // back.
  off.SetEnabled(false);
  EXPECT_EQ(Frames(2), EventLog{});
  hidden.gameObject().SetActive(true);
  EXPECT_EQ(Frames(), (EventLog{"zone.Enter(hidden)", "hidden.Enter(zone)"}));
}

TEST_F(TriggerFixture, LeavingTheWorldEndsTheContactAtOnce) {
  Recorded(Box("zone", {0, 0}, {4, 1}, true));
  BoxCollider& pooled = Recorded(Box("pooled", {0, 0}));
  BoxCollider& switched = Recorded(Box("switched", {1, 0}));
  Frames();
  // Removes the enters of the first frame, so that the log holds only what the next call writes
  // itself.
  log.clear();
  pooled.gameObject().SetActive(false);
  // No frame has run since SetActive, so the exit was reported from within that call.
  EXPECT_EQ(log, (EventLog{"zone.Exit(pooled)"})) << "an inactive object is not told";
  log.clear();
  switched.SetEnabled(false);
  EXPECT_EQ(log, (EventLog{"zone.Exit(switched)", "switched.Exit(zone)"})) << "its object's other components are";
  EXPECT_EQ(Frames(2), EventLog{}) << "exits are not repeated";
  pooled.gameObject().SetActive(true);
  EXPECT_EQ(Frames(), (EventLog{"zone.Enter(pooled)", "pooled.Enter(zone)"})) << "reused from a pool: a new contact";
}

TEST_F(TriggerFixture, DestroyedColliderIsForgottenSafely) {
  BoxCollider& zone = Recorded(Box("zone", {0, 0}, {4, 1}, true));
  BoxCollider& enemy = Recorded(Box("enemy", {0, 0}));
  Frames();
  // Only marks the object. The frame below completes the destruction, and the zone hears of the
  // exit then.
  engine.Destroy(enemy.gameObject());
  EXPECT_EQ(Frames(), (EventLog{"zone.Exit(enemy)"})) << "reported as the object goes, at the end of the frame";
  EXPECT_EQ(physics().colliders(), (std::vector<Collider*>{&zone}));
  // Moves the zone while it stays in the world, so that its contacts are worked out again without
  // the enemy.
  zone.transform().SetPosition({0, 0.5f});
  EXPECT_EQ(Frames(3), EventLog{});  // under ASan, any touch of the freed collider fails here
  EXPECT_EQ(physics().BoxCast({0, -5}, {1, 1}, 0, {0, 1}, 10).collider, &zone);
}

TEST_F(TriggerFixture, ObjectDestroyedByTheFirstEnterIsNotReportedAgain) {
  // The death zone destroys the first enemy that reaches it, the same frame the other one arrives.
  BoxCollider& zone = Recorded(Box("zone", {0, 0}, {4, 1}, true));
  Recorded(Box("first", {0, 0}));
  Recorded(Box("second", {1, 0}));
  // Runs while the frame's contacts are still being reported. The zone and "first" come up before
  // the zone and "second", so both enemies are marked before "second" gets its turn.
  zone.gameObject().GetComponent<TriggerRecorder>()->onEnter = [this](Collider& other) {
    if (other.gameObject().name() == "first") {
      engine.Destroy(other.gameObject());
      engine.Destroy(*engine.Find("second"));
    }
  };
  // The zone has heard of "first", so it also gets the matching exit. The contact with "second"
  // was never announced, so it gets neither an enter nor an exit.
  EXPECT_EQ(Frames(), (EventLog{"zone.Enter(first)", "zone.Exit(first)"})) << "neither enemy is told of a contact it never had";
  EXPECT_EQ(Frames(2), EventLog{});
}

TEST_F(TriggerFixture, ContactEndedByTheFirstSideIsNotReportedToTheSecond) {
  BoxCollider& zone = Recorded(Box("zone", {0, 0}, {4, 1}, true));
  BoxCollider& enemy = Recorded(Box("enemy", {0, 0}));
  // The zone, created first, is told first. Disabling the enemy there ends the contact before the
  // enemy's own enter, so the enemy gets no exit either, though its object is still active.
  zone.gameObject().GetComponent<TriggerRecorder>()->onEnter = [&enemy](Collider&) { enemy.SetEnabled(false); };
  EXPECT_EQ(Frames(), (EventLog{"zone.Enter(enemy)", "zone.Exit(enemy)"}));
}

TEST_F(TriggerFixture, SceneChangeAndTeardownEndContactsSafely) {
  Recorded(Box("zone", {0, 0}, {4, 1}, true));
  Recorded(Box("enemy", {0, 0}));
  // An empty scene, so any collider left in the list afterwards would have to come from the old
  // one.
  engine.RegisterScene("next", [](Engine&) {});
  Frames();
  // The zone and the enemy still touch at this point, so their contact has to end as part of the
  // scene change.
  engine.LoadScene("next");
  Frames();
  EXPECT_EQ(physics().colliders().size(), 0u);
}

}  // namespace
}  // namespace engine
