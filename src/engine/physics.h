#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/collider_shape.h"
#include "engine/vec2.h"

namespace engine {

class Collider;

// The first collider a cast touches.
struct CastHit {
  Collider* collider = nullptr;  // nullptr: nothing was hit
  Vec2 point{};                  // the point of the collider nearest to the cast box where it stopped
  Vec2 normal{};                 // the collider's surface normal there
  float distance = 0.0f;         // world units the box travelled; 0 when it started touching

  explicit operator bool() const { return collider != nullptr; }
};

// The 2D physics world of one engine: queries over the colliders that take part (enabled, on an
// active object that is not being destroyed) and trigger contacts. Triggers are shapes only:
// nothing moves or pushes, and any two colliders of different objects of which at least one is a
// trigger report their contacts.
//
// Contacts are found once per frame, before Update. When a contact begins, every active and enabled
// component of each object gets OnTriggerEnter with the other collider; when it ends, OnTriggerExit.
// A contact also ends when either collider stops taking part (disabled, its object deactivated or
// destroyed): the exit is reported then and there to the side that is still active, and the
// collider that left is never reported again. Colliders are compared pairwise, which suits a few
// hundred of them; the working lists are kept between frames so that steady play allocates nothing.
class Physics {
 public:
  Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Sweeps a box of size (world units) turned by angle degrees from origin along direction (made
  // unit length; zero tests the start only) for distance world units, and returns the nearest
  // collider it touches, starting contacts included. A turned box is swept as the axis-aligned box
  // around it, exact at multiples of 90 degrees. With a tag, colliders with other tags are passed
  // through. Ties go to the collider that entered the world first.
  CastHit BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                  std::string_view tag = {}) const;
  // Replaces out's contents with every collider overlapping the circle (world units); returns
  // their count.
  int OverlapCircleAll(Vec2 centre, float radius, std::vector<Collider*>& out) const;
  // The first collider containing the world point, or nullptr.
  Collider* OverlapPoint(Vec2 point) const;

  // Colliders taking part, in the order they entered the world.
  const std::vector<Collider*>& colliders() const { return colliders_; }

 private:
  friend class Collider;
  friend class Engine;

  // A pair of overlapping colliders, a the one that entered the world first.
  struct Contact {
    Collider* a;
    Collider* b;
    bool enteredA;  // a's object was told of the contact, so it is owed the exit
    bool enteredB;
  };
  using ContactKey = std::pair<std::uint64_t, std::uint64_t>;  // world orders, the earlier first
  struct Pair {
    Collider* a;
    Collider* b;
  };

  void Register(Collider& collider);
  // Ends the collider's contacts (reporting them to the sides that saw them begin) and forgets it.
  void Unregister(Collider& collider);
  // Finds this frame's contacts and reports those that began and ended; the engine calls it once
  // per frame.
  void UpdateContacts();
  // Fills overlaps_ with this frame's pairs, in contact order.
  void FindOverlappingPairs();
  // Carries the flags of continuing contacts over to overlaps_, lists those that began and ended,
  // and makes overlaps_ the contacts.
  void MergeContacts();
  static ContactKey KeyOf(const Collider* a, const Collider* b);
  Contact* FindContact(const Collider* a, const Collider* b);
  static void ReportExit(const Contact& contact);

  std::vector<Collider*> colliders_;  // in world order
  std::vector<Contact> contacts_;     // sorted by the world order of a, then of b
  std::uint64_t nextWorldOrder_ = 1;
  // Working lists of one pass, kept for their capacity.
  std::vector<ColliderShape> shapes_;
  std::vector<Contact> overlaps_;
  std::vector<Pair> began_;
  std::vector<Contact> ended_;
};

}  // namespace engine
