#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/object_ref.h"
#include "engine/prefab.h"
#include "engine/routine_handle.h"
#include "engine/update_list.h"

namespace engine {

// The subsystems live in headers of their own (engine/engine_calls.h names them): a file includes
// the ones it uses, so that a change to one of them, or to the engine, rebuilds only the files that
// need it.
struct EngineServices;

// The one context that owns a running game: its objects, scenes, frame clock, routines and tweens.
// Create one, register scenes, load one, then call Step once per frame; destroying the engine
// destroys every object (OnDisable and OnDestroy run). Only the files that construct an engine or
// extend it include this header; a file handed an engine calls it through engine/engine_calls.h.
class Engine {
 public:
  // An engine with the default services; engine/engine_services.h says what they are and how to
  // replace them.
  Engine();
  explicit Engine(EngineServices services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The live engine; there is at most one at a time.
  static Engine& Get();
  static bool Exists();

  // Each subsystem is complete in its own header (engine/time.h, engine/tweens.h, ...).
  Time& time() { return *time_; }
  const Time& time() const { return *time_; }
  RoutineRunner& routines() { return *routines_; }
  Tweens& tweens() { return *tweens_; }
  Clock& clock() { return *clock_; }
  Random& random() { return *random_; }
  Preferences& preferences() { return *preferences_; }
  Input& input() { return *input_; }
  Physics& physics() { return *physics_; }
  NativeServices& native() { return *native_; }
  AdsFacade& ads() { return *ads_; }
  Screen& screen() { return *screen_; }

  // Creates an active object at the root, or under parent.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr) { return prefab(*this, parent); }
  // Marks an object and its descendants for destruction at the end of this frame.
  void Destroy(GameObject& object);
  // Keeps a root object (and its children) alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);
  // The object a reference names, or nullptr when it was destroyed.
  GameObject* Resolve(ObjectRef ref) const;
  // The first active object with this name, in creation order.
  GameObject* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // The first component for which accepts is true, on an active object (or any object), in
  // creation order; engine/engine_calls.h finds them by type.
  Component* FindComponent(bool (*accepts)(const Component&), bool includeInactive = false) const;
  // Appends every such component to out, in creation order.
  void FindComponents(bool (*accepts)(const Component&), std::vector<Component*>& out,
                      bool includeInactive = false) const;

  // Scenes are builders registered by name.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Replaces the scene at the end of this frame (or at the start of the first one): every object
  // that is not persistent is destroyed, then the builder runs. An unknown name throws.
  void LoadScene(std::string name);
  // Starts a load that holds back activation while allowSceneActivation is false.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name);
  // Work that loads started with LoadSceneAsync wait for (what the next scenes draw, made ready
  // behind the loading screen): while a load is short of 0.9 it is called once a frame, does a
  // slice and returns how far the whole of it has come (0 to 1), which the load's progress
  // follows up to 0.9. Empty (the default), a load is ready after one frame.
  void SetLoadWork(std::function<float()> work);
  const std::string& activeSceneName() const { return activeScene_; }

  // Runs one frame that took realSeconds: queued pointer events, Start of new components,
  // trigger contacts, Update, routines, tweens, LateUpdate, then destruction and scene changes.
  void Step(float realSeconds);

  // Tells every active component that the application was paused or resumed.
  void NotifyApplicationPause(bool paused);

  // Routines owned by no component; they run until they end or are stopped.
  RoutineHandle StartRoutine(Routine routine);

 private:
  friend class GameObject;
  friend class Component;

  // Lists the component for its per-frame hooks, runs OnEnable and queues Start for a component
  // that has just become active and enabled.
  void EnableComponent(Component& component);
  // Takes the component out of the per-frame lists, stops its routines and runs OnDisable.
  void DisableComponent(Component& component);
  void List(Component& component);
  void Unlist(Component& component);
  void RunStarts();
  // Calls visit on every enabled component of every active object, in creation order.
  template <class Visit>
  void ForEachActiveComponent(Visit visit);
  void RunUpdates(bool late);
  void FlushDestroyed();
  void MarkDestroying(GameObject& object);
  // Runs OnDisable and OnDestroy through the subtree, detaches it and frees its slots.
  void ReleaseObject(GameObject& object);
  // Drops released objects from the creation-ordered list.
  void EraseReleased();
  void AdvanceSceneLoads();
  void SwitchScene(const std::string& name);

  struct ObjectSlot {
    GameObject* object = nullptr;
    std::uint32_t generation = 1;
  };

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<NativeServices> native_;
  std::unique_ptr<AdsFacade> ads_;
  std::unique_ptr<Time> time_;
  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Screen> screen_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::uint64_t nextCreationOrder_ = 1;
  bool anyReleased_ = false;  // objects_ holds released objects to erase
  UpdateList updates_;      // the listed components whose type has its own Update
  UpdateList lateUpdates_;  // and its own LateUpdate
  std::vector<ObjectSlot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Component*> startQueue_;
  std::vector<ObjectRef> destroyQueue_;
  std::string pendingScene_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::vector<std::shared_ptr<SceneLoad>> sceneLoads_;
  std::function<float()> loadWork_;
};

}  // namespace engine
