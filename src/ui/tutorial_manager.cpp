// The guided first game's manager: its tools (the hand and the switches), the entry points, the
// waiting conventions every step shares, and the idle hints.
#include "ui/tutorial_manager.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/tween_builder.h"
#include "engine/tweens.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_manager.h"
#include "foundation/player_data.h"
#include "ui/dialog_queue.h"
#include "ui/tutorial_hand_animation.h"

namespace {

using TutorialId = TutorialEnums::TutorialId;

constexpr float OpeningSeconds = 0.5f;
constexpr float IdleTickSeconds = 1.0f;

// The hand lives on a screen-space canvas; the points it is given are in the world.
engine::Vec2 ScreenOfWorld(engine::Vec2 world) {
  // Without a main camera the point passes through unchanged.
  const engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

bool IsDialogOpenForTutorial() {
  const ApplicationManager* app = ApplicationManager::InstanceAwake();
  return app != nullptr && app->IsDialogEnable;
}

}  // namespace

void TutorialManager::Awake() {
  Singleton::Awake();
  // An object that did not become the singleton stops here, so it starts no idle hints of its own.
  if (!IsInstance()) return;
  InitSystem();
}

void TutorialManager::OnDestroy() {
  IsAutoTutorials = false;
  // The dialog queue is reached through its own static pointer, so a hold left on by the guide is
  // lifted here rather than outlasting the manager.
  HoldPanels(false);
  Singleton::OnDestroy();
}

void TutorialManager::InitSystem() {
  if (IsAutoTutorials) StartRoutine(IdleHints());
}

// A step started from outside runs as the id it was started with and leaves the manager idle when
// it ends, so that the idle hints come back after it.
void TutorialManager::ExecuteTutorial(TutorialId id) {
  if (TutorialId_ == id) return;
  // Set before the routine starts, so that the idle hints already see a tutorial running and a
  // repeated call with the same id is dropped.
  TutorialId_ = id;
  switch (id) {
    case TutorialId::HowToPlayGame:
      StartRoutine(GuidedFirstGame());
      return;
    case TutorialId::HowToTouchBox:
      StartRoutine(RunAsIdle(TouchBoxStep(false)));
      return;
    case TutorialId::HowToMerge:
      StartRoutine(RunAsIdle(MergeStep(false)));
      return;
    case TutorialId::HowToSpeedUp:
      StartRoutine(RunAsIdle(SpeedUpStep()));
      return;
    case TutorialId::HowToTouchItemBack:
      return;  // recorded; nothing shows it
    default:
      TutorialId_ = TutorialId::None;
      return;
  }
}

engine::Routine TutorialManager::RunAsIdle(engine::Routine step) {
  // The step is moved into the await and runs to its end before the id is cleared; until then
  // posts for that id still count.
  co_await std::move(step);
  TutorialId_ = TutorialId::None;
}

void TutorialManager::PostCompleted(TutorialId id) {
  // A post for another id is ignored, so an unrelated action cannot end the running step's wait.
  if (TutorialId_ == id) IsPostCompleted = true;
}

void TutorialManager::PostTapAnyWhere() {
  IsTapAnyWhere = true;
  TimeRecall_ = 0.0f;
}

void TutorialManager::OnCompletedTutorial() {
  // Saved before the id is cleared, because the running id is the key it is stored under.
  PlayerData::SaveTutorial(TutorialId_, true);
  TutorialId_ = TutorialId::None;
}

// ---- The hand ----

void TutorialManager::PlaceHand(engine::Vec2 position) {
  if (TransformHand_ == nullptr) return;
  engine::GameObject& hand = TransformHand_->gameObject();
  if (!hand.activeSelf()) hand.SetActive(true);
  // An earlier slide loops without end and would drag the hand off its new place, so it is killed
  // before the position is set.
  tweens().Kill(hand);
  TransformHand_->SetPosition(ScreenOfWorld(position));
}

void TutorialManager::PlayHand(std::string_view clip) {
  if (AnimationHand_ != nullptr) AnimationHand_->Play(clip);
}

void TutorialManager::SetHandPress(engine::Vec2 position) {
  PlaceHand(position);
  PlayHand(AnimationPress_);
}

void TutorialManager::SetHandNormal(engine::Vec2 position) {
  PlaceHand(position);
  PlayHand(AnimationNormal_);
}

void TutorialManager::SetHandMoving(engine::Vec2 start_position, engine::Vec2 end_position) {
  PlaceHand(start_position);
  if (TransformHand_ != nullptr) {
    // Starts from where PlaceHand has just put the hand. The loop count of -1 repeats the slide
    // until PlaceHand or DisableHand kills it, and each repeat jumps back to the start.
    tweens()
        .Move(TransformHand_->gameObject(), ScreenOfWorld(end_position), HandSlideSeconds)
        .SetLoops(-1, engine::LoopType::Restart);
  }
  PlayHand(AnimationNormal_);
}

void TutorialManager::DisableHand() {
  if (TransformHand_ == nullptr) return;
  engine::GameObject& hand = TransformHand_->gameObject();
  if (hand.activeSelf()) hand.SetActive(false);
  // Runs even when the hand was already hidden, so no endless slide is left on an inactive object.
  tweens().Kill(hand);
}

// ---- Switches and waits ----

void TutorialManager::Lock(bool ui, bool game) const {
  if (ui) ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SetStateInteractUI, false);
  if (game) ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SetStateInteractGame, false);
}

void TutorialManager::Unlock(bool ui, bool game) const {
  if (ui) ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SetStateInteractUI, true);
  if (game) ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SetStateInteractGame, true);
}

void TutorialManager::HoldPanels(bool held) {
  if (DialogQueue* queue = DialogQueue::Instance) queue->SetHeld(held);
}

engine::Routine TutorialManager::LetWaitingPanelsOpen() {
  // The hold is lifted first, since held panels could not open and the wait below would not end.
  // It is not put back here: a caller that wants the queue held again has to do so itself.
  HoldPanels(false);
  const auto panelsToShow = [] {
    const DialogQueue* queue = DialogQueue::Instance;
    // Both tests are needed: between one panel closing and the next opening no dialog is open, but
    // the queue still counts the one waiting.
    return IsDialogOpenForTutorial() || (queue != nullptr && queue->WaitingCount() > 0);
  };
  while (panelsToShow()) co_await engine::NextFrame{};
}

engine::Routine TutorialManager::WaitWhileDialog() {
  while (IsDialogOpenForTutorial()) co_await engine::NextFrame{};
}

engine::Routine TutorialManager::OpeningWait() {
  // The pause starts counting only once the open dialog has closed.
  co_await WaitWhileDialog();
  co_await engine::WaitSeconds{OpeningSeconds};
}

engine::Routine TutorialManager::WaitForPress() {
  // Cleared on entry, so only a press made during the wait counts. The message board relies on
  // this: a press within a line's first half second does not dismiss it.
  IsTapAnyWhere = false;
  while (!IsTapAnyWhere) co_await engine::NextFrame{};
}

engine::Routine TutorialManager::WaitForAction() {
  // As with the press, an action posted before the wait began does not count.
  IsPostCompleted = false;
  while (!IsPostCompleted) co_await engine::NextFrame{};
}

// ---- Idle hints ----

engine::Routine TutorialManager::IdleHints() {
  while (TutorialId_ != TutorialId::None) co_await engine::NextFrame{};
  // Read again on each tick; once it is false the loop ends, and only another InitSystem starts a
  // new one.
  while (IsAutoTutorials) {
    TimeRecall_ += IdleTickSeconds;
    // With the default of 10, the tenth tick in a row without a press brings a hint.
    if (TimeRecall_ >= TimeForRecallBack_) {
      // Reset even when a tutorial is running and no hint is shown, so the count starts afresh.
      TimeRecall_ = 0.0f;
      if (TutorialId_ == TutorialId::None) {
        // A quarter of the draws show nothing: the spin hint has nothing to point at.
        const int draw = random().Range(0, 4);
        // Draws 0 and 3 make the box hint twice as likely as the merge hint: two in four against
        // one in four.
        if (draw == 0 || draw == 3) {
          // The id marks the hint as the running step. Awaiting it here also pauses the count, so
          // a second hint cannot start over the first.
          TutorialId_ = TutorialId::HowToTouchBox;
          co_await TouchBoxStep(false);
        } else if (draw == 1) {
          TutorialId_ = TutorialId::HowToMerge;
          co_await MergeStep(false);
        } else {
          TutorialId_ = TutorialId::HowToSpin;
        }
        // Reached once the hint has ended. For the spin draw it follows in the same frame, so that
        // id is not seen by the next tick.
        TutorialId_ = TutorialId::None;
      }
    }
    co_await engine::WaitSeconds{IdleTickSeconds};
  }
}
