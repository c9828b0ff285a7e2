/*
 * Turns the lifecycle calls a component receives into lines of text, so that a test can compare
 * their order across objects with an expected list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"

namespace engine::test_support {

// Writes "<object>.<hook>" to a shared log for every lifecycle call it receives.
class LifecycleRecorder : public Component {
 public:
  explicit LifecycleRecorder(std::vector<std::string>& log) : log_(&log) {}
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void Update() override { Write("Update"); }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }

 private:
  void Write(const char* hook) { log_->push_back(gameObject().name() + "." + hook); }
  // Borrowed from the caller, who must keep the log alive until OnDestroy has written its line.
  std::vector<std::string>* log_;
};

}  // namespace engine::test_support
