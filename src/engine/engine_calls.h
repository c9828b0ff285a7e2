#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object_ref.h"
#include "engine/prefab.h"
#include "engine/routine_handle.h"

namespace engine {

class AdsFacade;
class Clock;
class Component;
class Engine;
class GameObject;
class Input;
class NativeServices;
class Physics;
class Preferences;
class Random;
class Routine;
class RoutineRunner;
class Transform;
class Tweens;
struct Screen;
struct SceneLoad;
struct Time;

// The engine's calls for a file that was handed an engine: it builds, finds and drops scene objects,
// loads scenes, steps frames and reaches the subsystems without the Engine class, whose header
// changes with the engine's insides. Only the files that construct an engine or extend it include
// engine/engine.h. Each call does what the Engine member of the same name does.

// Builds the objects of a scene.
using SceneBuilder = std::function<void(Engine& engine)>;

// The live engine (there is at most one at a time), and whether there is one.
Engine& LiveEngine();
bool LiveEngineExists();

GameObject& CreateObject(Engine& engine, std::string name, Transform* parent = nullptr);
inline GameObject& Instantiate(Engine& engine, const Prefab& prefab, Transform* parent = nullptr) {
  return prefab(engine, parent);
}
// Marks the object and its descendants for destruction at the end of this frame.
void Destroy(GameObject& object);
void DontDestroyOnLoad(GameObject& object);
GameObject* Resolve(const Engine& engine, ObjectRef ref);
GameObject* Find(const Engine& engine, std::string_view name);
const std::vector<std::unique_ptr<GameObject>>& ObjectsOf(const Engine& engine);

Component* FindComponent(const Engine& engine, bool (*accepts)(const Component&), bool includeInactive = false);
void FindComponents(const Engine& engine, bool (*accepts)(const Component&), std::vector<Component*>& out,
                    bool includeInactive = false);
// The first component of type T on an active object (or any object), in creation order.
template <class T>
T* FindObjectOfType(const Engine& engine, bool includeInactive = false) {
  constexpr auto isT = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  return dynamic_cast<T*>(FindComponent(engine, isT, includeInactive));
}
// Appends every component of type T on an active object (or any object), in creation order.
template <class T>
void FindObjectsOfType(const Engine& engine, std::vector<T*>& out, bool includeInactive = false) {
  constexpr auto isT = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  std::vector<Component*> found;
  FindComponents(engine, isT, found, includeInactive);
  for (Component* component : found) out.push_back(dynamic_cast<T*>(component));
}

void RegisterScene(Engine& engine, std::string name, SceneBuilder builder);
bool HasScene(const Engine& engine, std::string_view name);
void LoadScene(Engine& engine, std::string name);
std::shared_ptr<SceneLoad> LoadSceneAsync(Engine& engine, std::string name);
void SetLoadWork(Engine& engine, std::function<float()> work);
const std::string& ActiveSceneName(const Engine& engine);

void Step(Engine& engine, float realSeconds);
void NotifyApplicationPause(Engine& engine, bool paused);
RoutineHandle StartRoutine(Engine& engine, Routine routine);

// The subsystems; each is complete in its own header (engine/time.h, engine/input.h, ...).
Time& TimeOf(Engine& engine);
Tweens& TweensOf(Engine& engine);
RoutineRunner& RoutinesOf(Engine& engine);
Random& RandomOf(Engine& engine);
Clock& ClockOf(Engine& engine);
Preferences& PreferencesOf(Engine& engine);
Input& InputOf(Engine& engine);
Physics& PhysicsOf(Engine& engine);
Screen& ScreenOf(Engine& engine);
NativeServices& NativeOf(Engine& engine);
AdsFacade& AdsOf(Engine& engine);

}  // namespace engine
