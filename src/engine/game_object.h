#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/transform.h"

namespace engine {

class Engine;

// A scene object: a name, a tag, an active flag, a transform and the components that give it
// behaviour. Objects are created through the Engine and destroyed at the end of a frame.
class GameObject {
 public:
  GameObject(Engine& engine, std::string name, ObjectRef ref);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& engine() const { return *engine_; }
  ObjectRef ref() const { return ref_; }

  bool activeSelf() const { return activeSelf_; }
  // Active when this object and every ancestor are active (kept up to date as flags and parents
  // change, so asking costs nothing).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating calls OnEnable, deactivating calls OnDisable, on this object and every descendant
  // whose own flag lets the change through.
  void SetActive(bool active);
  // True once Destroy was called; the object lives on until the end of the frame.
  bool isDestroying() const { return destroying_; }
  // Keeps this root object alive across scene loads.
  bool isPersistent() const { return persistent_; }

  // Adds a component; its Awake runs now, and OnEnable too when the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->updates_ = HasOwnUpdate<T>;
    component->lateUpdates_ = HasOwnLateUpdate<T>;
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component of type T (or derived from it), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // The first component of type T on this object or a descendant, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : transform_.children()) {
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  // Appends every component of type T on this object and its descendants to out.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    }
    for (const Transform* child : transform_.children()) {
      child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component);
  // After this object's own flag or its parent changed: brings the subtree's cached activity up to
  // date, then runs OnEnable or OnDisable through it if its effective activity changed.
  void OnHierarchyActiveChanged(bool wasActive);
  void RefreshActiveInHierarchy();
  void PropagateActive(bool nowActive);

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  ObjectRef ref_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t creationOrder_ = 0;  // set by the engine: later objects have larger numbers
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool persistent_ = false;
  bool released_ = false;  // torn down; dropped from the object list at the end of the frame
};

}  // namespace engine
