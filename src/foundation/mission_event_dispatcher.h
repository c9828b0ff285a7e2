#pragma once

#include "foundation/event_dispatcher.h"
#include "foundation/mission_enums.h"

// The bus of daily-mission progress, keyed by MissionEnums::GetKey. Scene objects usually reach it
// through MissionManagerExtension, which also drops posts below the mission level.
class MissionEventDispatcher final
    : public EventDispatcher<MissionEventDispatcher, MissionEnums::MissionId, &MissionEnums::GetKey> {};
