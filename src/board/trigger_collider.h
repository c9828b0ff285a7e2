#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Collider;
}

// Hands the trigger contacts of its object to whoever listens, so that a manager elsewhere in the
// scene can react to a zone (the board's death zone) without living on it.
class TriggerCollider final : public engine::Component {
 public:
  // Raised with the other collider when a contact begins and when it ends.
  engine::Event<engine::Collider&> OnTriggerEnter_;
  engine::Event<engine::Collider&> OnTriggerExit_;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
