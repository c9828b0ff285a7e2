/*
 * Runs the game world one frame per Step, owning the objects, calling their components' hooks and
 * advancing routines, tweens, contacts and scene loads in a fixed order. Objects sit in objects_
 * in creation order, while ObjectRefs go through slots_, whose generations tell a released object
 * from its slot's next user. Destruction has two phases: Destroy marks a tree and queues it, and
 * FlushDestroyed takes it apart after the late updates, so pointers used during the passes stay
 * valid. Scene switches release objects directly, outside those passes.
 */
#include "engine/engine.h"

#include "engine/slot_reuse.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

#include "engine/engine_services.h"
#include "engine/input.h"
#include "engine/memory_preferences.h"
#include "engine/physics.h"
#include "engine/recording_ads.h"
#include "engine/routine_runner.h"
#include "engine/scene_load.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/tweens.h"

namespace engine {

namespace {
// Still null while the constructor makes its members, so code run there must not call Get().
Engine* current = nullptr;
}  // namespace

Engine::Engine() : Engine(EngineServices{}) {}

Engine::Engine(EngineServices services)
    : clock_(std::move(services.clock)),
      random_(std::move(services.random)),
      preferences_(std::move(services.preferences)),
      native_(std::move(services.native)),
      ads_(std::move(services.ads)),
      time_(std::make_unique<Time>()),
      routines_(std::make_unique<RoutineRunner>()),
      tweens_(std::make_unique<Tweens>(*this)),
      input_(std::make_unique<Input>()),
      physics_(std::make_unique<Physics>()),
      screen_(std::make_unique<Screen>()) {
  assert(!current && "only one Engine may exist at a time");
  if (!clock_) clock_ = std::make_unique<SystemClock>();
  if (!random_) random_ = std::make_unique<SeededRandom>(1);
  if (!preferences_) preferences_ = std::make_unique<MemoryPreferences>();
  if (!native_) native_ = std::make_unique<NativeServices>();
  if (!ads_) ads_ = std::make_unique<RecordingAds>();
  current = this;
}

Engine::~Engine() {
  // Roots suffice, as ReleaseObject takes children along. The size is read anew each turn because
  // OnDestroy may create objects, and current stays set so that those hooks can still call Get().
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject& object = *objects_[i];
    if (!object.released_ && !object.transform().parent()) ReleaseObject(object);
  }
  objects_.clear();
  if (current == this) current = nullptr;
}

Engine& Engine::Get() {
  assert(current && "no Engine exists");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
  const std::uint32_t index = TakeSlot(slots_, freeSlots_);
  const ObjectRef ref{index, slots_[index].generation};
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), ref));
  GameObject& object = *objects_.back();
  object.creationOrder_ = nextCreationOrder_++;
  slots_[index].object = &object;
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

void Engine::Destroy(GameObject& object) {
  // An object marked through its ancestor needs no queue entry, since the ancestor's release
  // reaches it.
  if (object.destroying_) return;
  MarkDestroying(object);
  // Queued by ref, not pointer: if an ancestor's release comes first, Resolve gives null at the
  // flush.
  destroyQueue_.push_back(object.ref());
}

void Engine::MarkDestroying(GameObject& object) {
  object.destroying_ = true;
  for (Transform* child : object.transform().children()) MarkDestroying(child->gameObject());
}

// The root carries the mark because SwitchScene tests roots alone.
void Engine::DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().persistent_ = true; }

GameObject* Engine::Resolve(ObjectRef ref) const {
  if (ref.IsNull() || ref.index >= slots_.size()) return nullptr;
  const ObjectSlot& slot = slots_[ref.index];
  // A ref to slot 3, generation 1 stops resolving once a release raises the slot to generation 2,
  // even after a new object moves in.
  return slot.generation == ref.generation ? slot.object : nullptr;
}

Component* Engine::FindComponent(bool (*accepts)(const Component&), bool includeInactive) const {
  for (const auto& object : objects_) {
    if (object->destroying_ || (!includeInactive && !object->activeInHierarchy_)) continue;
    for (const auto& component : object->components_) {
      if (accepts(*component)) return component.get();
    }
  }
  return nullptr;
}

void Engine::FindComponents(bool (*accepts)(const Component&), std::vector<Component*>& out,
                            bool includeInactive) const {
  for (const auto& object : objects_) {
    if (object->destroying_ || (!includeInactive && !object->activeInHierarchy_)) continue;
    for (const auto& component : object->components_) {
      if (accepts(*component)) out.push_back(component.get());
    }
  }
}

GameObject* Engine::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (!object->destroying_ && object->name() == name && object->activeInHierarchy()) return object.get();
  }
  return nullptr;
}

RoutineHandle Engine::StartRoutine(Routine routine) { return routines_->Start(std::move(routine), nullptr); }

void Engine::EnableComponent(Component& component) {
  // Listed before the hook runs, which may disable the component again.
  List(component);
  component.OnEnable();
  // Start runs once in a component's life, and toggling it before its first frame must not queue
  // it twice.
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.push_back(&component);
  }
}

void Engine::DisableComponent(Component& component) {
  // An entry in startQueue_ may stay: RunStarts skips an inactive component and clears its flag,
  // so the next enable can queue it again.
  Unlist(component);
  routines_->StopOwnedBy(&component);
  component.OnDisable();
}

void Engine::List(Component& component) {
  if (component.listed_) return;
  component.listed_ = true;
  if (component.updates_) updates_.Add(component, component.order_);
  if (component.lateUpdates_) lateUpdates_.Add(component, component.order_);
}

void Engine::Unlist(Component& component) {
  if (!component.listed_) return;
  component.listed_ = false;
  // Remove gets order_ alone, so it must not change while the component is listed.
  if (component.updates_) updates_.Remove(component.order_);
  if (component.lateUpdates_) lateUpdates_.Remove(component.order_);
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Engine::LoadScene(std::string name) {
  if (!HasScene(name)) throw std::invalid_argument("Unknown scene: \"" + name + "\"");
  // The switch waits for AdvanceSceneLoads, so the caller's object outlives the current pass. A
  // second request before then replaces this one.
  pendingScene_ = std::move(name);
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(std::string name) {
  if (!HasScene(name)) throw std::invalid_argument("Unknown scene: \"" + name + "\"");
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = std::move(name);
  sceneLoads_.push_back(load);
  return load;
}

void Engine::SetLoadWork(std::function<float()> work) { loadWork_ = std::move(work); }

void Engine::Step(float realSeconds) {
  input_->BeginFrame();
  // While frameCount is still 0, a scene requested during setup is built here, so its components
  // can start and update in this same Step.
  if (time_->frameCount == 0) AdvanceSceneLoads();
  time_->Advance(realSeconds);
  routines_->BeginFrame(time_->frameCount);
  // Starts come before updates, which skip unstarted components. Routines and tweens move between
  // the two update passes, so LateUpdate sees their results.
  RunStarts();
  physics_->UpdateContacts();
  RunUpdates(false);
  routines_->Step(time_->deltaTime, time_->unscaledDeltaTime);
  tweens_->Step(time_->deltaTime, time_->unscaledDeltaTime);
  RunUpdates(true);
  FlushDestroyed();
  AdvanceSceneLoads();
}

template <class Visit>
void Engine::ForEachActiveComponent(Visit visit) {
  // Objects created during the pass wait for the next one.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    GameObject& object = *objects_[i];
    if (object.destroying_ || !object.activeInHierarchy_) continue;
    // Indexed because a visited hook may add components, and growth would invalidate iterators.
    for (std::size_t j = 0; j < object.components_.size(); ++j) {
      Component& component = *object.components_[j];
      if (!component.enabled_) continue;
      visit(component);
      if (object.destroying_ || !object.activeInHierarchy_) break;
    }
  }
}

void Engine::NotifyApplicationPause(bool paused) {
  ForEachActiveComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::RunStarts() {
  // Start may enable further components; they join the queue's end and start in this same loop.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component& component = *startQueue_[i];
    component.startQueued_ = false;
    // A component disabled before its first frame starts once it is enabled again.
    if (component.started_ || !component.isActiveAndEnabled()) continue;
    // Set before the call, so a component that re-enables itself inside Start is not queued again.
    component.started_ = true;
    component.Start();
  }
  startQueue_.clear();
}

void Engine::RunUpdates(bool late) {
  // A listed component sits out while it has not started (its object was made this frame) and
  // once its object is being destroyed (its components stay enabled until the frame ends).
  const auto due = [](const Component& component) {
    const GameObject& object = *component.owner_;
    return component.started_ && component.enabled_ && !object.destroying_ && object.activeInHierarchy_;
  };
  if (late) {
    lateUpdates_.ForEach([&due](Component& component) {
      if (due(component)) component.LateUpdate();
    });
  } else {
    updates_.ForEach([&due](Component& component) {
      if (due(component)) component.Update();
    });
  }
}

void Engine::FlushDestroyed() {
  // OnDestroy may destroy more objects; they join this same flush.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    if (GameObject* object = Resolve(destroyQueue_[i])) ReleaseObject(*object);
  }
  destroyQueue_.clear();
  EraseReleased();
}

// Takes the object apart but leaves its memory in objects_ until EraseReleased, so references and
// indices held by callers stay valid. Each component is disabled and unlisted before the first
// OnDestroy runs.
void Engine::ReleaseObject(GameObject& object) {
  if (object.released_) return;
  const bool wasActive = object.activeInHierarchy();
  object.destroying_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (wasActive && component.enabled_) DisableComponent(component);
    Unlist(component);  // also one disabled or deactivated after its object was marked
    // Covers components that skipped DisableComponent, and routines started by OnDisable.
    routines_->StopOwnedBy(&component);
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->OnDestroy();
  // Children go first in reverse so that detaching does not disturb the walk.
  auto& children = object.transform().children();
  // The recursive call erases the child from this very list through parent->children_, which is
  // what ends the loop.
  while (!children.empty()) {
    GameObject& child = children.back()->gameObject();
    ReleaseObject(child);
  }
  // These are plain pointers and would dangle once the object is freed.
  std::erase_if(startQueue_, [&object](Component* c) { return &c->gameObject() == &object; });
  if (Transform* parent = object.transform().parent()) std::erase(parent->children_, &object.transform());
  object.transform().parent_ = nullptr;
  object.RefreshActiveInHierarchy();
  ObjectSlot& slot = slots_[object.ref().index];
  slot.object = nullptr;
  // Makes old refs stale before the slot is reused; a wrap to 0 moves on to 1.
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(object.ref().index);
  object.released_ = true;
  anyReleased_ = true;
}

void Engine::EraseReleased() {
  // Most frames release nothing, and the list holds every pooled object too.
  if (!std::exchange(anyReleased_, false)) return;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return object->released_; });
}

void Engine::AdvanceSceneLoads() {
  if (!pendingScene_.empty()) {
    // Emptied before the switch, so a LoadScene call made by the builder is kept for the next
    // round.
    const std::string name = std::exchange(pendingScene_, {});
    SwitchScene(name);
  }
  // One slice of the load work a frame, however many loads wait for it.
  const bool anyWaiting = std::any_of(sceneLoads_.begin(), sceneLoads_.end(),
                                      [](const std::shared_ptr<SceneLoad>& load) { return load->progress < 0.9f; });
  // Work of 0.5 gives progress 0.45; full work gives 0.9, and activation follows at the next call
  // at the earliest.
  const float worked = anyWaiting && loadWork_ ? std::clamp(loadWork_(), 0.0f, 1.0f) : 1.0f;
  for (std::size_t i = 0; i < sceneLoads_.size(); ++i) {
    SceneLoad& load = *sceneLoads_[i];
    if (load.progress < 0.9f) {
      // A scene of builders takes one frame to load; the load work may take more.
      load.progress = 0.9f * worked;
    } else if (load.allowSceneActivation) {
      SwitchScene(load.sceneName);
      load.progress = 1.0f;
      load.isDone = true;
    }
  }
  std::erase_if(sceneLoads_, [](const std::shared_ptr<SceneLoad>& load) { return load->isDone; });
}

void Engine::SwitchScene(const std::string& name) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject& object = *objects_[i];
    if (!object.released_ && !object.persistent_ && !object.transform().parent()) ReleaseObject(object);
  }
  // The old objects are freed before the builder runs, and activeScene_ already names the new
  // scene when it does.
  EraseReleased();
  activeScene_ = name;
  scenes_.at(name)(*this);
}

}  // namespace engine
