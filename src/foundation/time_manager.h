#pragma once

#include <utility>

#include "engine/event.h"
#include "foundation/event_callbacks.h"
#include "foundation/singleton.h"

// The per-frame callback hub: every frame it runs the registered callbacks in registration order, and
// sums the game time since it started. Callbacks take the forms of engine::Event<>:
//   TimeManager::InstanceAwake()->RegisterTimeUpdate<&HudTimer::Tick>(this);
class TimeManager final : public Singleton<TimeManager> {
 public:
  template <auto... Member, typename... Callback>
  TimeManager& RegisterTimeUpdate(Callback&&... callback) {
    AddCallback<Member...>(HandleOnUpdateTime, std::forward<Callback>(callback)...);
    return *this;
  }

  // RegisterTimeUpdate for as long as the returned subscription lives.
  template <auto... Member, typename... Callback>
  engine::Subscription SubscribeTimeUpdate(Callback&&... callback) {
    return SubscribeCallback<Member...>(HandleOnUpdateTime, std::forward<Callback>(callback)...);
  }

  // Takes out the last equal callback.
  template <auto... Member, typename... Callback>
  TimeManager& UnregisterTimeUpdate(Callback&&... callback) {
    RemoveCallback<Member...>(HandleOnUpdateTime, std::forward<Callback>(callback)...);
    return *this;
  }

  // Game seconds summed from frame times since the manager started.
  float CurrentTime() const { return CurrentTime_; }

  void Start() override;
  void Update() override;

 private:
  void SumTime();

  engine::Event<> HandleOnUpdateTime;
  float CurrentTime_ = 0.0f;
};
