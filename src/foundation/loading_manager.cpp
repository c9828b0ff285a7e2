/*
 * Drives one scene load at a time as a routine spread over frames. Execute resets the overlay
 * state and starts Loading, which updates the opacity and SceneLoad_ that the accessors read
 * between frames. Both the direct and the overlay path end in FinishLoading. RegisterEvent has to
 * come before Execute, because Loading takes the begin callback on its way.
 */
#include "foundation/loading_manager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"
#include "engine/scene_load.h"
#include "engine/time.h"

namespace {

// Empties the member before the call, so a callback that registers new callbacks does not have
// them wiped afterwards.
void RunOnce(std::function<void()>& callback) {
  if (std::function<void()> taken = std::exchange(callback, nullptr)) taken();
}

}  // namespace

bool LoadingManager::IsLoading() const { return engine::RoutinesOf(engine()).IsRunning(LoadingRoutine_); }

float LoadingManager::LoadProgress() const { return SceneLoad_ != nullptr ? SceneLoad_->progress : 0.0f; }

void LoadingManager::RegisterEvent(std::function<void()> onBegin, std::function<void()> onEnd) {
  OnBeginLoading_ = std::move(onBegin);
  OnEndLoading_ = std::move(onEnd);
}

void LoadingManager::Execute(std::string_view sceneName, bool isFade, bool isUseSplashScreen,
                             std::string_view message) {
  if (isUseSplashScreen && !gameObject().transform().root().gameObject().isPersistent()) {
    engine::LogWarning("LoadingManager is not persistent: loading \"{0}\" removes it before the fade-out", sceneName);
  }
  StopRoutine(LoadingRoutine_);
  gameObject().SetActive(true);
  UILoadingInformation = message;
  CanvasGroupAlpha_ = 0.0f;
  SceneLoad_ = nullptr;
  // The name is copied into the routine, which outlives the caller's view.
  LoadingRoutine_ = StartRoutine(Loading(std::string(sceneName), isFade, isUseSplashScreen));
}

engine::Routine LoadingManager::Loading(std::string sceneName, bool isFade, bool isUseSplashScreen) {
  const engine::Time& time = this->time();
  if (isUseSplashScreen && isFade) {
    while (CanvasGroupAlpha_ < 1.0f) {
      // At FadeSpeed 5 a frame of 0.02 s adds 0.1, so a full fade takes about 0.2 s.
      CanvasGroupAlpha_ = std::clamp(CanvasGroupAlpha_ + FadeSpeed * time.smoothDeltaTime, 0.0f, 1.0f);
      co_await engine::NextFrame{};
    }
  } else if (isUseSplashScreen) {
    co_await engine::NextFrame{};
  }
  RunOnce(OnBeginLoading_);
  if (!isUseSplashScreen) {
    engine::LoadScene(engine(), sceneName);
    FinishLoading();
    co_return;
  }

  const std::shared_ptr<engine::SceneLoad> load = engine::LoadSceneAsync(engine(), sceneName);
  // Holds the new scene back, so progress stops at ReadyProgress; waiting for 1 below would never
  // end.
  load->allowSceneActivation = false;
  SceneLoad_ = load;
  const double started = time.time;
  while (load->progress < ReadyProgress) co_await engine::NextFrame{};

  // Without a fade-in the opacity is still 0 here.
  CanvasGroupAlpha_ = 1.0f;
  if (isFade) {
    const double shown = time.time - started;
    // A load that took 0.3 s waits another 0.7 s; one of 2 s waits 0.
    co_await engine::WaitSeconds{static_cast<float>(std::clamp(MinimumOverlaySeconds - shown, 0.0, 1.0))};
  }
  load->allowSceneActivation = true;
  co_await engine::NextFrame{};

  while (CanvasGroupAlpha_ > 0.0f) {
    CanvasGroupAlpha_ = std::clamp(CanvasGroupAlpha_ - FadeSpeed * time.deltaTime, 0.0f, 1.0f);
    co_await engine::NextFrame{};
  }
  FinishLoading();
}

void LoadingManager::FinishLoading() {
  // Hidden first: hiding stops this object's routines, so an end callback that starts the next load
  // must come after it.
  std::function<void()> onEnd = std::exchange(OnEndLoading_, nullptr);
  gameObject().SetActive(false);
  if (onEnd) onEnd();
}
