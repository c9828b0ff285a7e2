#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/event.h"
#include "engine/payload.h"
#include "foundation/event_callbacks.h"
#include "foundation/singleton.h"

// A publish-subscribe bus: callback lists by event key. Derived is the bus's own class (one Singleton
// each), Id its enumeration and KeyOf the enumeration's key strings.
//
// A callback takes the post's payload. It is given in any form an engine::Event takes, and removed
// with the same form:
//   bus.RegisterEvent<&Hud::OnCoins>(ActionEnums::ActionID::RefreshUICoins, this);
//   bus.RegisterEvent(ActionEnums::ActionID::RefreshUICoins, &OnCoinsLogged);
//   bus.RegisterEvent(ActionEnums::ActionID::RefreshUICoins, this, [this](const engine::Payload&) {...});
// Removing takes out the last equal entry (same function on the same object, or the last callable of
// that owner). SubscribeEvent registers in the same forms and returns a subscription that removes
// exactly that entry when it is destroyed, harmlessly once the bus or the key's list has gone. A
// callback may post, register and remove, even on the key being posted.
template <class Derived, typename Id, std::string_view (*KeyOf)(Id)>
class EventDispatcher : public Singleton<Derived> {
 public:
  using Callbacks = engine::Event<const engine::Payload&>;

  // Appends the callback to the list of id.
  template <auto... Member, typename... Callback>
  Derived& RegisterEvent(Id id, Callback&&... callback) {
    AddCallback<Member...>(ListOf(id), std::forward<Callback>(callback)...);
    return Self();
  }

  // Appends the callback to the list of id, for as long as the returned subscription lives.
  template <auto... Member, typename... Callback>
  engine::Subscription SubscribeEvent(Id id, Callback&&... callback) {
    return SubscribeCallback<Member...>(ListOf(id), std::forward<Callback>(callback)...);
  }

  // Takes the last equal callback out of the list of id; an emptied list stays until the next post.
  template <auto... Member, typename... Callback>
  Derived& RemoveEvent(Id id, Callback&&... callback) {
    const auto found = PoolEvent_.find(KeyOf(id));
    if (found == PoolEvent_.end()) return Self();
    RemoveCallback<Member...>(*found->second, std::forward<Callback>(callback)...);
    return Self();
  }

  // Calls every callback of id in order with param. A key with an empty list is dropped instead; a key
  // nobody registered does nothing. An exception from a callback stops the rest and reaches the caller.
  Derived& PostEvent(Id id, const engine::Payload& param = {}) {
    const auto found = PoolEvent_.find(KeyOf(id));
    if (found == PoolEvent_.end()) return Self();
    if (found->second->Count() == 0) {
      PoolEvent_.erase(found);
      return Self();
    }
    // Held here, so that a callback that clears the bus or empties and re-posts this key cannot
    // destroy the list while it is being called.
    const std::shared_ptr<Callbacks> callbacks = found->second;
    callbacks->Raise(param);
    return Self();
  }

  // Removes every key.
  void Clear() { PoolEvent_.clear(); }

  // True while id has a list, even an empty one.
  bool HasKey(Id id) const { return PoolEvent_.find(KeyOf(id)) != PoolEvent_.end(); }
  // How many callbacks the list of id holds.
  int CountOf(Id id) const {
    const auto found = PoolEvent_.find(KeyOf(id));
    return found == PoolEvent_.end() ? 0 : found->second->Count();
  }

 protected:
  EventDispatcher() = default;

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
  // The list of id, made when absent.
  Callbacks& ListOf(Id id) {
    const std::string_view key = KeyOf(id);
    auto found = PoolEvent_.find(key);
    if (found == PoolEvent_.end()) found = PoolEvent_.emplace(std::string(key), std::make_shared<Callbacks>()).first;
    return *found->second;
  }

  std::map<std::string, std::shared_ptr<Callbacks>, std::less<>> PoolEvent_;
};
