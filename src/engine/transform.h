#pragma once

#include <vector>

#include "engine/vec2.h"

namespace engine {

class GameObject;

// Where an object sits: a local placement relative to its parent (or the world when it has none).
// World values are derived on demand, so moving a parent moves its children with no bookkeeping.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // World position in world units.
  Vec2 position() const;
  void SetPosition(Vec2 world);
  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 local) { localPosition_ = local; }

  // Rotation about the view axis, in degrees counter-clockwise.
  float rotation() const;
  void SetRotation(float worldDegrees);
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }

  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 scale) { localScale_ = scale; }
  // The product of all scales up the hierarchy.
  Vec2 lossyScale() const;

  Transform* parent() const { return parent_; }
  // Re-parents this transform; keepWorld keeps the world placement instead of the local one.
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  // The first direct child whose object carries this name, or nullptr.
  Transform* Find(const char* name) const;
  // Index among the parent's children (0 for a root).
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  Transform& root();

  // Converts a point from this transform's local space to world space and back.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

 private:
  friend class Engine;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec2 localPosition_{};
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
};

}  // namespace engine
