/*
 * Forwards free functions to the members of Engine, which is a complete type here while callers
 * see only a forward declaration. Most functions are handed the engine; Destroy and
 * DontDestroyOnLoad get it from the object, and LiveEngine asks the class for it. Nothing is
 * stored here, so lifetimes and frame order are those of the engine called.
 */
#include "engine/engine_calls.h"

#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"

namespace engine {

// The returned reference cannot express absence, so code that may run with no engine alive asks
// LiveEngineExists first.
Engine& LiveEngine() { return Engine::Get(); }
bool LiveEngineExists() { return Engine::Exists(); }

GameObject& CreateObject(Engine& engine, std::string name, Transform* parent) {
  return engine.CreateObject(std::move(name), parent);
}
void Destroy(GameObject& object) { object.engine().Destroy(object); }
void DontDestroyOnLoad(GameObject& object) { object.engine().DontDestroyOnLoad(object); }
GameObject* Resolve(const Engine& engine, ObjectRef ref) { return engine.Resolve(ref); }
GameObject* Find(const Engine& engine, std::string_view name) { return engine.Find(name); }
// This is the engine's own vector, not a copy: creating objects while looping over it can
// invalidate the loop's iterators.
const std::vector<std::unique_ptr<GameObject>>& ObjectsOf(const Engine& engine) { return engine.objects(); }

// A plain function pointer carries no state, so accepts can be a lambda only if it captures
// nothing, as in the header's templates.
Component* FindComponent(const Engine& engine, bool (*accepts)(const Component&), bool includeInactive) {
  return engine.FindComponent(accepts, includeInactive);
}
void FindComponents(const Engine& engine, bool (*accepts)(const Component&), std::vector<Component*>& out,
                    bool includeInactive) {
  engine.FindComponents(accepts, out, includeInactive);
}

void RegisterScene(Engine& engine, std::string name, SceneBuilder builder) {
  engine.RegisterScene(std::move(name), std::move(builder));
}
bool HasScene(const Engine& engine, std::string_view name) { return engine.HasScene(name); }
void LoadScene(Engine& engine, std::string name) { engine.LoadScene(std::move(name)); }
std::shared_ptr<SceneLoad> LoadSceneAsync(Engine& engine, std::string name) {
  return engine.LoadSceneAsync(std::move(name));
}
void SetLoadWork(Engine& engine, std::function<float()> work) { engine.SetLoadWork(std::move(work)); }
// Refers to the engine's own string; copy it to compare names across a scene change.
const std::string& ActiveSceneName(const Engine& engine) { return engine.activeSceneName(); }

void Step(Engine& engine, float realSeconds) { engine.Step(realSeconds); }
void NotifyApplicationPause(Engine& engine, bool paused) { engine.NotifyApplicationPause(paused); }
RoutineHandle StartRoutine(Engine& engine, Routine routine) { return engine.StartRoutine(std::move(routine)); }

// These accessors dereference pointers the engine owns, so no returned reference may be used after
// the engine is destroyed.
Time& TimeOf(Engine& engine) { return engine.time(); }
Tweens& TweensOf(Engine& engine) { return engine.tweens(); }
RoutineRunner& RoutinesOf(Engine& engine) { return engine.routines(); }
Random& RandomOf(Engine& engine) { return engine.random(); }
Clock& ClockOf(Engine& engine) { return engine.clock(); }
Preferences& PreferencesOf(Engine& engine) { return engine.preferences(); }
Input& InputOf(Engine& engine) { return engine.input(); }
Physics& PhysicsOf(Engine& engine) { return engine.physics(); }
Screen& ScreenOf(Engine& engine) { return engine.screen(); }
NativeServices& NativeOf(Engine& engine) { return engine.native(); }
AdsFacade& AdsOf(Engine& engine) { return engine.ads(); }

}  // namespace engine
