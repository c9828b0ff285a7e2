#pragma once

#include <type_traits>

#include "engine/routine_handle.h"
#include "engine/update_list.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Input;
class NativeServices;
class Physics;
class Random;
class Routine;
class Transform;
class Tweens;
struct Screen;
struct Time;

// Behaviour attached to a scene object. The engine calls the lifecycle hooks in creation order:
// Awake when the component is added, OnEnable each time it becomes active and enabled, Start once
// before its first Update, Update and LateUpdate every frame while active, OnDisable when it stops
// being active, OnDestroy when its object is destroyed at the end of a frame. Only a component
// whose type has an Update or LateUpdate of its own (public, so that AddComponent sees it) is
// visited for it each frame.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;
  // The subsystems of this component's engine, reached without the engine's header; each is
  // complete in its own (engine/time.h, engine/tweens.h, engine/random.h, engine/input.h,
  // engine/physics.h, engine/screen.h, engine/native_services.h).
  Time& time() const;
  Tweens& tweens() const;
  Random& random() const;
  Input& input() const;
  Physics& physics() const;
  Screen& screen() const;
  NativeServices& native() const;

  bool enabled() const { return enabled_; }
  // Turns this component's hooks on or off without touching its object.
  void SetEnabled(bool enabled);
  // True when the component is enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Starts a routine owned by this component: it runs at once until its first wait, and stops
  // when the component is disabled or destroyed. Starting on an inactive component does nothing
  // and returns a null handle.
  RoutineHandle StartRoutine(Routine routine);
  // Stops a routine started by any component; a stale or null handle is ignored.
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The application went to the background (paused) or came back; sent to every active component.
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Trigger contacts, reported once when a contact begins and once when it ends.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* owner_ = nullptr;
  UpdateOrder order_;
  bool enabled_ = true;
  bool started_ = false;
  bool startQueued_ = false;
  bool updates_ = false;      // its type has an Update of its own
  bool lateUpdates_ = false;  // and a LateUpdate
  bool listed_ = false;       // in the engine's update lists: active, enabled and not torn down
};

// Whether type T (or a class between it and Component) declares Update, or LateUpdate; when it
// does not, the hook is Component's empty one and need not be called.
template <class T>
inline constexpr bool HasOwnUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
inline constexpr bool HasOwnLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

}  // namespace engine
