#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/routine_handle.h"

namespace engine {
class CanvasGroup;
class Routine;
class Text;
}  // namespace engine

// The platform's toast for one-line texts ("Video is not ready!", "copied!"). On the desktop it is a
// small label near the bottom of the screen: it fades in, stays, fades out, never takes a press, and
// runs on real time so that a paused game does not hold it on screen. A new toast replaces the one
// showing and starts its time again.
class UIToast final : public engine::Component {
 public:
  static constexpr float FadeInSeconds = 0.15f;  // real seconds
  static constexpr float ShowSeconds = 2.0f;     // real seconds at full opacity
  static constexpr float FadeOutSeconds = 0.3f;  // real seconds

  // group: the toast's object (shown only while a toast is up) and its opacity; label: its text
  // (a pill behind it follows its size: engine::FitToText).
  UIToast(engine::CanvasGroup& group, engine::Text& label);

  // Shows text; place this component on an object that stays active, such as the canvas.
  void Show(std::string_view text);
  // True while a toast is on screen.
  bool IsShowing() const;

 private:
  engine::Routine Run();

  engine::CanvasGroup* Group_;
  engine::Text* Label_;
  engine::RoutineHandle Routine_;
};

// The call the game makes for a toast, with or without one in the scene.
struct NativeToast {
  // Logs text and shows it in the scene's toast (the first active UIToast), when there is one.
  static void Show(std::string_view text);
};
