/*
 * Passes trigger contacts on to the matching event, and does nothing when that event has no
 * listeners.
 */
#include "board/trigger_collider.h"

void TriggerCollider::OnTriggerEnter(engine::Collider& other) {
  if (OnTriggerEnter_.Count() > 0) OnTriggerEnter_.Raise(other);
}

void TriggerCollider::OnTriggerExit(engine::Collider& other) {
  if (OnTriggerExit_.Count() > 0) OnTriggerExit_.Raise(other);
}
