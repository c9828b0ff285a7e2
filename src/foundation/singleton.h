#pragma once

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"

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
    if (Instance == nullptr && engine::Engine::Exists()) Instance = engine::Engine::Get().FindObjectOfType<T>();
    return Instance;
  }

  // Scene data: the instance survives scene loads. Set it right after adding the component; a
  // persistent object stays persistent.
  void SetPersistent(bool persistent) {
    IsPersistent_ = persistent;
    if (IsPersistent_ && IsInstance()) engine().DontDestroyOnLoad(gameObject());
  }
  bool IsPersistent() const { return IsPersistent_; }

  // True when this object is the instance in use (false for a duplicate on its way out).
  bool IsInstance() const { return Instance == this; }

  void Awake() override {
    if (Instance == nullptr) {
      Instance = static_cast<T*>(this);
    } else if (!IsInstance()) {
      engine().Destroy(gameObject());
      return;
    }
    if (IsPersistent_) engine().DontDestroyOnLoad(gameObject());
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
