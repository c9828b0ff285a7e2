#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine_handle.h"
#include "foundation/singleton.h"

namespace engine {
class Routine;
struct SceneLoad;
}  // namespace engine

// Loads scenes behind a fading overlay: fade in, run the begin callback, load the scene in the
// background, keep the overlay up at least one second, switch scenes, fade out, run the end callback.
//
// The overlay is the loader's own object, shown while a load runs; its opacity (OverlayAlpha, 0 to 1)
// and text line (UILoadingInformation) are plain fields for the renderer to draw. The loader has to
// outlive the scene it replaces, so the scene marks it persistent (SetPersistent(true)); otherwise the
// new scene removes it before the fade-out and the end callback never runs.
class LoadingManager final : public Singleton<LoadingManager> {
 public:
  // Overlay opacity change per second of (smoothed) frame time while fading.
  static constexpr float FadeSpeed = 5.0f;
  // The background load is ready to switch at this progress.
  static constexpr float ReadyProgress = 0.9f;
  // The shortest time the overlay stays up around a faded load, in game seconds.
  static constexpr float MinimumOverlaySeconds = 1.0f;

  // The text line on the overlay.
  std::string UILoadingInformation;

  // The overlay's opacity: 0 hidden, 1 opaque.
  float OverlayAlpha() const { return CanvasGroupAlpha_; }
  // How far the scene load has come, 0 to 1: 0 until it starts (during the fade-in), up to
  // ReadyProgress while it waits to switch, 1 once the new scene is in.
  float LoadProgress() const;
  // True while a load routine runs.
  bool IsLoading() const;

  // Sets the callbacks of the next load; each runs at most once. Empty ones are skipped.
  void RegisterEvent(std::function<void()> onBegin, std::function<void()> onEnd);
  // Shows the overlay with message and starts loading sceneName (replacing a load in progress).
  // Without isUseSplashScreen the scene is loaded at once; isFade fades the overlay in and keeps it up
  // at least MinimumOverlaySeconds.
  void Execute(std::string_view sceneName, bool isFade, bool isUseSplashScreen, std::string_view message);

 private:
  engine::Routine Loading(std::string sceneName, bool isFade, bool isUseSplashScreen);
  // Hides the overlay, then runs the end callback (which may start the next load).
  void FinishLoading();

  float CanvasGroupAlpha_ = 0.0f;
  std::shared_ptr<const engine::SceneLoad> SceneLoad_;  // the load in progress, or the last one
  std::function<void()> OnBeginLoading_;
  std::function<void()> OnEndLoading_;
  engine::RoutineHandle LoadingRoutine_;
};
