#pragma once

#include "foundation/action_enums.h"
#include "foundation/event_dispatcher.h"

// The bus of interface refreshes and game-wide switches, keyed by ActionEnums::GetActionString.
// Scene objects usually reach it through ActionManagerExtension.
class ActionEventDispatcher final
    : public EventDispatcher<ActionEventDispatcher, ActionEnums::ActionID, &ActionEnums::GetActionString> {};
