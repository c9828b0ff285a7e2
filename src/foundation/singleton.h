#pragma once

#include "engine/component.h"

// The engine calls of every Singleton, kept out of the header so that a manager's header does not
// bring the whole engine along.
namespace singleton_detail {
// The first component on an active object of the live engine for which accepts is true, in
// creation order; nullptr when there is no engine or no such component.
engine::Component* FindFirstActive(bool (*accepts)(const engine::Component&));
// Keeps the component's root object alive across scene loads.
void KeepAcrossSceneLoads(engine::Component& component);
// Destroys the component's whole object at the end of this frame.
void DestroyObjectOf(engine::Component& component);
}  // namespace singleton_detail

// The base of every manager: one scene-resident instance per class T, reached as T::Instance.
//
// Set-up runs in Awake: the first instance wins, and a later one destroys its whole object.
// A manager that overrides Awake calls Singleton<T>::Awake() first and stops when IsInstance() is
// false, so a duplicate does no set-up of its own. A manager that overrides OnDestroy calls
// Singleton<T>::OnDestroy() last.
//
//   class ShopManager : public Singleton<ShopManager> {
//     void Awake() override {
//       Singleton::Awake();
//       if (!IsInstance()) return;
//       ...
//     }
//   };
template <class T>
class Singleton : public engine::Component {
 public:
  // The instance in use, or nullptr.
  static inline T* Instance = nullptr;

  // Instance; when it is none, the first active T in the loaded scene becomes the instance.
  // nullptr when there is no engine or no such object.
  static T* InstanceAwake() {
    if (Instance == nullptr) {
      constexpr auto isT = [](const engine::Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
      Instance = dynamic_cast<T*>(singleton_detail::FindFirstActive(isT));
    }
    return Instance;
  }

  // Scene data: the instance survives scene loads. Set it right after adding the component; a
  // persistent object stays persistent.
  void SetPersistent(bool persistent) {
    IsPersistent_ = persistent;
    if (IsPersistent_ && IsInstance()) singleton_detail::KeepAcrossSceneLoads(*this);
  }
  bool IsPersistent() const { return IsPersistent_; }

  // True when this object is the instance in use (false for a duplicate on its way out).
  bool IsInstance() const { return Instance == this; }

  void Awake() override {
    if (Instance == nullptr) {
      Instance = static_cast<T*>(this);
    } else if (!IsInstance()) {
      singleton_detail::DestroyObjectOf(*this);
      return;
    }
    if (IsPersistent_) singleton_detail::KeepAcrossSceneLoads(*this);
  }

  // A scene load never destroys a persistent instance, so any instance that is destroyed is gone for
  // good: the reference is dropped, and only by the instance itself, so that a duplicate going away
  // leaves the first instance in place.
  void OnDestroy() override {
    if (IsInstance()) Instance = nullptr;
  }

 protected:
  Singleton() = default;

  bool IsPersistent_ = false;
};
