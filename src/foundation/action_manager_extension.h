#pragma once

#include <utility>

#include "engine/subscription.h"
#include "foundation/action_event_dispatcher.h"

namespace engine {
class Component;
}

// One-line access to the action bus for any scene object. mono is the caller, which the bus does not
// use. Each call does nothing and returns nullptr when there is no bus; otherwise it forwards and
// returns the bus. Callbacks take the forms of EventDispatcher.
struct ActionManagerExtension {
  template <auto... Member, typename... Callback>
  static ActionEventDispatcher* RegisterActionEvent(const engine::Component* /*mono*/, ActionEnums::ActionID actionID,
                                                    Callback&&... callback) {
    ActionEventDispatcher* bus = ActionEventDispatcher::InstanceAwake();
    if (bus != nullptr) bus->RegisterEvent<Member...>(actionID, std::forward<Callback>(callback)...);
    return bus;
  }

  // RegisterActionEvent for as long as the returned subscription lives; an empty subscription when
  // there is no bus.
  template <auto... Member, typename... Callback>
  static engine::Subscription SubscribeActionEvent(const engine::Component* /*mono*/, ActionEnums::ActionID actionID,
                                                   Callback&&... callback) {
    ActionEventDispatcher* bus = ActionEventDispatcher::InstanceAwake();
    if (bus == nullptr) return {};
    return bus->template SubscribeEvent<Member...>(actionID, std::forward<Callback>(callback)...);
  }

  template <auto... Member, typename... Callback>
  static ActionEventDispatcher* RemoveActionEvent(const engine::Component* /*mono*/, ActionEnums::ActionID actionID,
                                                  Callback&&... callback) {
    ActionEventDispatcher* bus = ActionEventDispatcher::InstanceAwake();
    if (bus != nullptr) bus->RemoveEvent<Member...>(actionID, std::forward<Callback>(callback)...);
    return bus;
  }

  static ActionEventDispatcher* PostActionEvent(const engine::Component* mono, ActionEnums::ActionID actionID,
                                                const engine::Payload& param = {});
};
