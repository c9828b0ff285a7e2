/*
 * Opens queued dialogs one at a time. Request and Update both open through OpenNext, and both ask
 * ScreenIsFree first, which weighs the hold, any open dialog and the FreeSeconds_ clock. The queue
 * depends on Update being called regularly, since it alone advances that clock and resets it while
 * a dialog is open.
 */
#include "ui/dialog_queue.h"

#include <algorithm>

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "foundation/application_manager.h"
#include "foundation/dialog.h"
#include "ui/dialog_frame.h"

namespace {

engine::ObjectRef ObjectOf(IDialog& dialog) {
  const auto* component = dynamic_cast<const engine::Component*>(&dialog);
  return component != nullptr ? component->gameObject().ref() : engine::ObjectRef{};
}

}  // namespace

void DialogQueue::Request(IDialog& dialog) {
  const bool waits = std::any_of(Waiting_.begin(), Waiting_.end(), [&](const Waiting& w) { return w.dialog == &dialog; });
  if (waits) return;
  Waiting_.push_back({&dialog, ObjectOf(dialog)});
  if (Waiting_.size() == 1 && ScreenIsFree()) OpenNext();
}

void DialogQueue::Cancel(IDialog& dialog) {
  std::erase_if(Waiting_, [&](const Waiting& w) { return w.dialog == &dialog; });
}

void DialogQueue::Update() {
  const ApplicationManager* app = ApplicationManager::InstanceAwake();
  if (app != nullptr && app->IsDialogEnable) {
    FreeSeconds_ = 0.0f;
    return;
  }
  FreeSeconds_ += time().unscaledDeltaTime;
  if (!Waiting_.empty() && ScreenIsFree()) OpenNext();
}

bool DialogQueue::ScreenIsFree() const {
  const ApplicationManager* app = ApplicationManager::InstanceAwake();
  return !Held_ && (app == nullptr || !app->IsDialogEnable) && FreeSeconds_ >= DialogFrame::CloseSeconds;
}

bool DialogQueue::OpenNext() {
  while (!Waiting_.empty()) {
    // Copied and popped before EnableHud runs, so the entry is already off the queue whatever that
    // call does.
    const Waiting next = Waiting_.front();
    Waiting_.pop_front();
    if (!next.object.IsNull() && engine::Resolve(engine(), next.object) == nullptr) continue;
    // Restarts the wait before the panel shows, so another Request in the same frame queues up
    // instead of opening over it.
    FreeSeconds_ = 0.0f;
    next.dialog->EnableHud();
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->MarkOpenedUnasked(*next.dialog);
    return true;
  }
  return false;
}
