/*
 * Derives world placement from local values by recursing up the parent chain on each call, with
 * nothing cached. World setters run the same steps backwards and store only local values, so they
 * depend on the parent's placement at that moment. Parent and child links are raw pointers kept in
 * step on both sides.
 */
#include "engine/transform.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

namespace {

// Most objects are not turned: they need no sine and cosine.
Vec2 RotatedBy(Vec2 v, float degrees) { return degrees == 0.0f ? v : v.Rotated(degrees); }

}  // namespace

Vec2 Transform::TransformPoint(Vec2 local) const {
  return position() + RotatedBy(local.Scaled(lossyScale()), rotation());
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  const Vec2 scale = lossyScale();
  const Vec2 unrotated = RotatedBy(world - position(), -rotation());
  // An axis with zero scale can't be undone, so it yields 0 instead of dividing by zero.
  return {scale.x != 0.0f ? unrotated.x / scale.x : 0.0f, scale.y != 0.0f ? unrotated.y / scale.y : 0.0f};
}

Vec2 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
  return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
  // With the parent at 30 degrees, a world angle of 90 is stored as 60.
  localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec2 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale().Scaled(localScale_) : localScale_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Transform* up = parent; up; up = up->parent_) {
    // This also catches parent == this; a loop in the chain would make the upward walks endless.
    if (up == this) return;  // a transform cannot become its own ancestor
  }
  // World values must be read before parent_ changes, since they are derived through it.
  const Vec2 worldPosition = position();
  const float worldRotation = rotation();
  const Vec2 worldScale = lossyScale();
  const bool wasActive = owner_->activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vec2 parentScale = parent_ ? parent_->lossyScale() : Vec2{1.0f, 1.0f};
    // World scale 6 under parent scale 3 stores 2; under a zero parent scale the world value is
    // stored undivided.
    localScale_ = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                   parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y};
  }
  owner_->OnHierarchyActiveChanged(wasActive);
}

Transform* Transform::Find(const char* name) const {
  for (Transform* child : children_) {
    if (child->owner_->name() == name) return child;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  // Later siblings move down one index, which can change which same-named child Find returns.
  std::erase(parent_->children_, this);
  parent_->children_.push_back(this);
}

Transform& Transform::root() {
  Transform* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

}  // namespace engine
