#pragma once

#include <deque>

#include "engine/object_ref.h"
#include "foundation/singleton.h"

class IDialog;

// Panels that must not interrupt one another or the player (the level-up, unlock and offline
// earnings panels) ask here to be opened, and wait their turn: one opens when no dialog is open and
// the last one has had DialogFrame::CloseSeconds to pop out. They open one at a time, in the order
// they asked; none is ever stacked on another. A panel the player opens with a button does not wait:
// it opens through its own EnableHud, which closes the one before. While held (the guided first
// game holds the queue while one of its steps shows), waiting panels wait on.
//
//   if (DialogQueue* queue = DialogQueue::InstanceAwake()) queue->Request(*levelUpPanel);
class DialogQueue final : public Singleton<DialogQueue> {
 public:
  // Opens dialog (its EnableHud) now when the screen is free and nothing waits, else puts it at the
  // end of the queue. A dialog that waits already keeps its place.
  void Request(IDialog& dialog);
  // Takes a waiting dialog out of the queue.
  void Cancel(IDialog& dialog);
  // Dialogs waiting their turn.
  int WaitingCount() const { return static_cast<int>(Waiting_.size()); }
  // Keeps every waiting dialog waiting, or lets them open again in their turn.
  void SetHeld(bool held) { Held_ = held; }

  // Opens the next waiting dialog once the screen has been free long enough.
  void Update() override;

 private:
  struct Waiting {
    IDialog* dialog;
    engine::ObjectRef object;  // its object, when the dialog is a component: a destroyed one is dropped
  };

  bool ScreenIsFree() const;
  // Opens the first waiting dialog that still exists; false when none does.
  bool OpenNext();

  std::deque<Waiting> Waiting_;
  float FreeSeconds_ = 1.0f;  // real seconds since the last dialog closed; free from the start
  bool Held_ = false;
};
