/*
 * Shows a toast as a routine that fades the group in, waits, fades it out and deactivates its
 * object. Show ends the previous run before starting the next.
 */
#include "ui/toast.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

UIToast::UIToast(engine::CanvasGroup& group, engine::Text& label) : Group_(&group), Label_(&label) {}

void UIToast::Show(std::string_view text) {
  Label_->SetText(text);
  StopRoutine(Routine_);
  // A fade-out left running would pull the new toast's opacity down again.
  tweens().Kill(Group_->gameObject());
  Routine_ = StartRoutine(Run());
}

bool UIToast::IsShowing() const { return Group_->gameObject().activeSelf(); }

engine::Routine UIToast::Run() {
  engine::GameObject& object = Group_->gameObject();
  // A toast that is still up keeps its present opacity and fades in from there.
  if (!object.activeSelf()) {
    Group_->SetAlpha(0.0f);
    object.SetActive(true);
  }
  tweens().Fade(*Group_, 1.0f, FadeInSeconds).SetUpdate(true);
  // The fade runs during this wait: 0.15 + 2.0 = 2.15 seconds.
  co_await engine::WaitRealSeconds{FadeInSeconds + ShowSeconds};
  tweens().Fade(*Group_, 0.0f, FadeOutSeconds).SetUpdate(true);
  co_await engine::WaitRealSeconds{FadeOutSeconds};
  object.SetActive(false);
}

void NativeToast::Show(std::string_view text) {
  engine::LogInfo("Toast: {0}", text);
  if (!engine::LiveEngineExists()) return;
  if (UIToast* toast = engine::FindObjectOfType<UIToast>(engine::LiveEngine())) toast->Show(text);
}
