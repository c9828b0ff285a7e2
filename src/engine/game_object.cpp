#include "engine/game_object.h"

#include "engine/engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, ObjectRef ref)
    : engine_(&engine), name_(std::move(name)), ref_(ref), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  OnHierarchyActiveChanged(wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
  Component& added = *components_.back();
  added.Awake();
  if (added.enabled_ && !destroying_ && activeInHierarchy()) engine_->EnableComponent(added);
}

void GameObject::OnHierarchyActiveChanged(bool wasActive) {
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && !destroying_) PropagateActive(nowActive);
}

void GameObject::PropagateActive(bool nowActive) {
  // Index loops: a hook may add components or children while we walk.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.enabled_) continue;
    if (nowActive) {
      engine_->EnableComponent(component);
    } else {
      engine_->DisableComponent(component);
    }
  }
  const auto& children = transform_.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    GameObject& child = children[i]->gameObject();
    if (child.activeSelf_ && !child.destroying_) child.PropagateActive(nowActive);
  }
}

}  // namespace engine
