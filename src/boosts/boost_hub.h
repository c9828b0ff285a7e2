#pragma once

#include <string>

#include "engine/component.h"
#include "engine/subscription.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// A timed boost's marker on the HUD: while the boost runs, its countdown shows (and the idle look, when
// there is one, hides); otherwise the other way round. The speed-up (UISpeedUpHub) and the more-cash
// boost (UIMoreCashHub) each have one; it listens to its boost's two events while it is enabled.
//
// It sits on an object of its own that stays active, above the countdown it shows and hides.
struct BoostHubParts {
  engine::Transform* TransformTimeProcess_ = nullptr;  // the countdown
  engine::Transform* TransformIdle_ = nullptr;         // shown while no boost runs; may be missing
  engine::Text* TextProcessTimeOnHud_ = nullptr;
};

class BoostHub : public engine::Component {
 public:
  explicit BoostHub(const BoostHubParts& parts) : Parts_(parts) {}

  const BoostHubParts& parts() const { return Parts_; }

  void OnEnable() override;
  void OnDisable() override;

  // What the boost's events call.
  void HandleState(bool running);
  void HandleTime(const std::string& text);

 protected:
  // Subscribes the two handlers to the boost's events and answers whether the boost runs; false and
  // no subscriptions when the boost is not in the scene.
  virtual bool Listen(engine::Subscription& state, engine::Subscription& time) = 0;

 private:
  BoostHubParts Parts_;
  engine::Subscription State_;
  engine::Subscription Time_;
};

// The speed-up's marker, on the speed-up button: the countdown over the button's caption.
class UISpeedUpHub final : public BoostHub {
 public:
  using BoostHub::BoostHub;

 protected:
  bool Listen(engine::Subscription& state, engine::Subscription& time) override;
};

// The more-cash boost's marker, under the more-cash button.
class UIMoreCashHub final : public BoostHub {
 public:
  using BoostHub::BoostHub;

 protected:
  bool Listen(engine::Subscription& state, engine::Subscription& time) override;
};
