#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class DataFiles;
class Engine;
class GameObject;
class Settings;
}  // namespace engine

// How the game scene is built: feature by feature, each wiring itself.
//
// A feature (the board, the combat, the HUD, later the shop, a boost, the tutorial ...) has one
// set-up function in its own folder, `void SetUp<Feature>(SceneSetup& scene)` declared in
// `<folder>/<feature>_setup.h`, and one line in app/game_scene.cpp. The order of those lines is
// the order the features are built in, with the reason beside each. A set-up function:
//  - reads its tables through Tables<T>() (or Keep<T>() for what it derives from them): each is
//    loaded at the first build of the session and kept, as the managers hold pointers into it;
//  - reads the run's settings it takes (web pages, a video's length ...) through settings(), in one
//    function of its own that names them all, with headless() for the defaults of a run without a
//    window;
//  - adds its managers to managers(), the one object that carries every feature's managers, and
//    creates its other objects, its pools (any time after SetUpPools) and its panels;
//  - connects itself to the features built before it, through their Instance: a panel hands the
//    HUD its opener (UIGameManager::SetPanelOpener), a mission manager fills the HUD's
//    IsHaveMissionCompleted;
//  - registers its generated art with a Register<Feature>Art of its own, listed in app/scenes.cpp.
// A manager calls another feature's manager directly through its Instance and skips the call when
// the Instance is null, so a scene built without a feature (a test's, say) simply lacks it.

// Everything kept between builds of a scene in one session: the tables (and views over them) that
// a feature loads at the first build and its managers point into at every build. One value per
// type, destroyed in the reverse order of making.
class SceneKeep {
 public:
  SceneKeep() = default;
  ~SceneKeep();
  SceneKeep(const SceneKeep&) = delete;
  SceneKeep& operator=(const SceneKeep&) = delete;

  // The kept T; make() makes it the first time T is asked for. When make throws nothing is kept,
  // and the next call tries again.
  template <class T, class Make>
  const T& Keep(Make&& make) {
    for (const Entry& entry : entries_) {
      if (entry.type == std::type_index(typeid(T))) return *static_cast<const T*>(entry.value.get());
    }
    auto value = std::make_shared<const T>(std::forward<Make>(make)());
    const T& kept = *value;
    entries_.push_back({std::type_index(typeid(T)), std::move(value)});
    return kept;
  }

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<const void> value;
  };
  std::vector<Entry> entries_;
};

// The run's settings as the scene's features see them.
struct SceneSettings {
  const engine::Settings* settings = nullptr;  // none: every feature takes its defaults
  bool headless = false;                       // no window: nothing opens outside the game
};

// What a feature's set-up function is given: the engine it builds in, the data folder, the run's
// settings, the session's kept tables and the managers' object. Valid while the scene is being built.
class SceneSetup {
 public:
  SceneSetup(engine::Engine& engine, const engine::DataFiles& data, SceneSettings settings, SceneKeep& kept,
             engine::GameObject& managers)
      : engine_(&engine), data_(&data), settings_(settings), kept_(&kept), managers_(&managers) {}

  engine::Engine& engine() const { return *engine_; }
  const engine::DataFiles& data() const { return *data_; }
  // The run's settings; empty ones when the scene was given none.
  const engine::Settings& settings() const;
  // The run has no window (tests, soak runs, simulation).
  bool headless() const { return settings_.headless; }
  // The object every feature's managers sit on. It is made before any feature's objects, so its
  // components run first in each frame, in the order the features were set up.
  engine::GameObject& managers() const { return *managers_; }

  // The table set T (GameTables, CombatTables, ...) read by T::Load(data()) at the first build of
  // the session. Throws what T::Load throws for a missing or bad file, which stops the game.
  template <class T>
  const T& Tables() {
    return kept_->Keep<T>([this] { return T::Load(*data_); });
  }
  // Any other value kept for the session, made by make() the first time.
  template <class T, class Make>
  const T& Keep(Make&& make) {
    return kept_->Keep<T>(std::forward<Make>(make));
  }

 private:
  engine::Engine* engine_;
  const engine::DataFiles* data_;
  SceneSettings settings_;
  SceneKeep* kept_;
  engine::GameObject* managers_;
};
