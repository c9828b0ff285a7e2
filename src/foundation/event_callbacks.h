#pragma once

#include <utility>

#include "engine/subscription.h"

// Adds, subscribes and removes a callback of an engine::Event in whichever form it comes: with a member
// function as the template argument (AddCallback<&Hud::OnCoins>(event, this)), or as a free function
// or an owner-keyed callable without one. Lets the buses and hubs that wrap an Event take every form
// with one function each.
template <auto... Member, typename Event, typename... Callback>
void AddCallback(Event& event, Callback&&... callback) {
  if constexpr (sizeof...(Member) == 0) {
    event.Add(std::forward<Callback>(callback)...);
  } else {
    event.template Add<Member...>(std::forward<Callback>(callback)...);
  }
}

// Adds the callback and returns the subscription that takes it out again.
template <auto... Member, typename Event, typename... Callback>
engine::Subscription SubscribeCallback(Event& event, Callback&&... callback) {
  if constexpr (sizeof...(Member) == 0) {
    return event.Subscribe(std::forward<Callback>(callback)...);
  } else {
    return event.template Subscribe<Member...>(std::forward<Callback>(callback)...);
  }
}

// Takes the last equal entry out; false when there was none.
template <auto... Member, typename Event, typename... Callback>
bool RemoveCallback(Event& event, Callback&&... callback) {
  if constexpr (sizeof...(Member) == 0) {
    return event.Remove(std::forward<Callback>(callback)...);
  } else {
    return event.template Remove<Member...>(std::forward<Callback>(callback)...);
  }
}
