#include "engine/physics.h"

#include <algorithm>

#include "engine/collider.h"
#include "engine/game_object.h"

namespace engine {

namespace {

// A destroyed object's colliders stay in the world until the frame ends; queries and contacts
// treat them as gone already.
bool TakesPart(const Collider& collider) { return !collider.gameObject().isDestroying(); }

bool MayTouch(const Collider& a, const Collider& b) {
  return (a.isTrigger || b.isTrigger) && &a.gameObject() != &b.gameObject();
}

enum class ContactEvent { Enter, Exit };

// Tells every active and enabled component of self's object; a callback may add components.
void Tell(Collider& self, Collider& other, ContactEvent event) {
  const auto& components = self.gameObject().components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (!component.isActiveAndEnabled()) continue;
    if (event == ContactEvent::Enter) {
      component.OnTriggerEnter(other);
    } else {
      component.OnTriggerExit(other);
    }
  }
}

}  // namespace

// Room for the contacts of a busy screen from the start: the lists double as they need, and each
// time one reaches a new size in play, that frame allocates.
constexpr std::size_t ContactsReserved = 64;

Physics::Physics() {
  contacts_.reserve(ContactsReserved);
  overlaps_.reserve(ContactsReserved);
  began_.reserve(ContactsReserved);
  ended_.reserve(ContactsReserved);
}

void Physics::ReportExit(const Contact& contact) {
  if (contact.enteredA) Tell(*contact.a, *contact.b, ContactEvent::Exit);
  if (contact.enteredB) Tell(*contact.b, *contact.a, ContactEvent::Exit);
}

CastHit Physics::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance,
                         std::string_view tag) const {
  const Vec2 halfSize = TurnedBoxHalfSize(size, angle);
  const Vec2 unit = direction.Normalized();
  const float reach = std::max(distance, 0.0f);
  CastHit best;
  for (Collider* collider : colliders_) {
    if (!TakesPart(*collider) || (!tag.empty() && !collider->CompareTag(tag))) continue;
    const ColliderShape shape = collider->worldShape();
    const auto contact = SweepBox(origin, halfSize, unit, reach, shape);
    if (!contact || (best && contact->distance >= best.distance)) continue;
    best.collider = collider;
    best.distance = contact->distance;
    best.normal = contact->normal;
    best.point = ClosestPoint(shape, origin + unit * contact->distance);
  }
  return best;
}

int Physics::OverlapCircleAll(Vec2 centre, float radius, std::vector<Collider*>& out) const {
  out.clear();
  const ColliderShape circle = ColliderShape::Circle(centre, radius);
  for (Collider* collider : colliders_) {
    if (TakesPart(*collider) && Overlaps(circle, collider->worldShape())) out.push_back(collider);
  }
  return static_cast<int>(out.size());
}

Collider* Physics::OverlapPoint(Vec2 point) const {
  for (Collider* collider : colliders_) {
    if (TakesPart(*collider) && Contains(collider->worldShape(), point)) return collider;
  }
  return nullptr;
}

void Physics::Register(Collider& collider) {
  if (collider.inWorld_) return;
  collider.inWorld_ = true;
  collider.worldOrder_ = nextWorldOrder_++;
  colliders_.push_back(&collider);
}

void Physics::Unregister(Collider& collider) {
  if (!collider.inWorld_) return;
  collider.inWorld_ = false;
  std::erase(colliders_, &collider);
  // One contact at a time: an exit callback may disable more colliders and reenter here.
  for (;;) {
    const auto found = std::find_if(contacts_.begin(), contacts_.end(), [&collider](const Contact& c) {
      return c.a == &collider || c.b == &collider;
    });
    if (found == contacts_.end()) return;
    const Contact ended = *found;
    contacts_.erase(found);
    ReportExit(ended);
  }
}

Physics::ContactKey Physics::KeyOf(const Collider* a, const Collider* b) {
  return {std::min(a->worldOrder_, b->worldOrder_), std::max(a->worldOrder_, b->worldOrder_)};
}

Physics::Contact* Physics::FindContact(const Collider* a, const Collider* b) {
  const ContactKey key = KeyOf(a, b);
  const auto found = std::lower_bound(contacts_.begin(), contacts_.end(), key, [](const Contact& c, ContactKey k) {
    return KeyOf(c.a, c.b) < k;
  });
  return found != contacts_.end() && KeyOf(found->a, found->b) == key ? &*found : nullptr;
}

void Physics::FindOverlappingPairs() {
  shapes_.clear();
  for (const Collider* collider : colliders_) shapes_.push_back(collider->worldShape());
  overlaps_.clear();
  // colliders_ is in world order, so the pairs come out sorted as contacts_ is.
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider& a = *colliders_[i];
    if (!TakesPart(a)) continue;
    for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
      Collider& b = *colliders_[j];
      if (TakesPart(b) && MayTouch(a, b) && Overlaps(shapes_[i], shapes_[j])) {
        overlaps_.push_back({&a, &b, false, false});
      }
    }
  }
}

void Physics::MergeContacts() {
  began_.clear();
  ended_.clear();
  std::size_t previous = 0;
  for (Contact& now : overlaps_) {
    const ContactKey key = KeyOf(now.a, now.b);
    while (previous < contacts_.size() && KeyOf(contacts_[previous].a, contacts_[previous].b) < key) {
      ended_.push_back(contacts_[previous++]);
    }
    if (previous < contacts_.size() && KeyOf(contacts_[previous].a, contacts_[previous].b) == key) {
      now = contacts_[previous++];
    }
    if (!now.enteredA && !now.enteredB) began_.push_back({now.a, now.b});
  }
  while (previous < contacts_.size()) ended_.push_back(contacts_[previous++]);
  contacts_.swap(overlaps_);
}

void Physics::UpdateContacts() {
  FindOverlappingPairs();
  MergeContacts();
  // Callbacks may enable, disable or move colliders, but nothing is freed before the frame ends,
  // so every pair here still points at live colliders.
  for (std::size_t i = 0; i < ended_.size(); ++i) ReportExit(ended_[i]);
  for (std::size_t i = 0; i < began_.size(); ++i) {
    const Pair pair = began_[i];
    // A callback may have taken either collider out of the world, or destroyed its object, before
    // this contact was reported: for the game it never began.
    Contact* contact = FindContact(pair.a, pair.b);
    if (!contact || !TakesPart(*pair.a) || !TakesPart(*pair.b)) continue;
    contact->enteredA = true;
    Tell(*pair.a, *pair.b, ContactEvent::Enter);
    // The first side's callbacks may have ended the contact already; then b never saw it.
    contact = FindContact(pair.a, pair.b);
    if (!contact) continue;
    contact->enteredB = true;
    Tell(*pair.b, *pair.a, ContactEvent::Enter);
  }
  began_.clear();
  ended_.clear();
}

}  // namespace engine
