#include "engine/game_object.h"

#include "engine/engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name, ObjectRef ref)
    : engine_(&engine), name_(std::move(name)), ref_(ref), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  OnHierarchyActiveChanged(wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  component->order_ = {creationOrder_, static_cast<std::uint32_t>(components_.size())};
  components_.push_back(std::move(component));
  Component& added = *components_.back();
  added.Awake();
  if (added.enabled_ && !destroying_ && activeInHierarchy()) engine_->EnableComponent(added);
}

void GameObject::OnHierarchyActiveChanged(bool wasActive) {
  // The whole subtree's state is settled before the first hook runs, as the hooks may look at it.
  RefreshActiveInHierarchy();
  if (wasActive != activeInHierarchy_ && !destroying_) PropagateActive(activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool active = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
  if (active == activeInHierarchy_) return;  // then every descendant is up to date too
  activeInHierarchy_ = active;
  for (const Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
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
