/*
 * Looks the bus up afresh on each post, so no pointer outlives it, and answers a missing bus with
 * nullptr instead of failing.
 */
#include "foundation/action_manager_extension.h"

ActionEventDispatcher* ActionManagerExtension::PostActionEvent(const engine::Component* /*mono*/,
                                                               ActionEnums::ActionID actionID,
                                                               const engine::Payload& param) {
  ActionEventDispatcher* bus = ActionEventDispatcher::InstanceAwake();
  if (bus != nullptr) bus->PostEvent(actionID, param);
  return bus;
}
