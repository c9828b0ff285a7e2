/*
 * Passes a short alert on to the current MessageManager, if there is one.
 */
#include "ui/message_manager_extension.h"

#include "ui/message_manager.h"

void MessageManagerExtension::ShowMessage(const engine::Component* /*mono*/, std::string_view message) {
  if (MessageManager* manager = MessageManager::Instance) manager->ShowMessage(message);
}
