#pragma once

#include <utility>

#include "engine/subscription.h"
#include "foundation/mission_event_dispatcher.h"

namespace engine {
class Component;
}

// One-line access to the mission bus for any scene object, as ActionManagerExtension is for the action
// bus. Missions count from player level 3 on, so a post below it is dropped.
struct MissionManagerExtension {
  template <auto... Member, typename... Callback>
  static MissionEventDispatcher* RegisterMissionEvent(const engine::Component* /*mono*/,
                                                      MissionEnums::MissionId missionId, Callback&&... callback) {
    MissionEventDispatcher* bus = MissionEventDispatcher::InstanceAwake();
    if (bus != nullptr) bus->RegisterEvent<Member...>(missionId, std::forward<Callback>(callback)...);
    return bus;
  }

  // RegisterMissionEvent for as long as the returned subscription lives; an empty subscription when
  // there is no bus.
  template <auto... Member, typename... Callback>
  static engine::Subscription SubscribeMissionEvent(const engine::Component* /*mono*/, MissionEnums::MissionId missionId,
                                                    Callback&&... callback) {
    MissionEventDispatcher* bus = MissionEventDispatcher::InstanceAwake();
    if (bus == nullptr) return {};
    return bus->template SubscribeEvent<Member...>(missionId, std::forward<Callback>(callback)...);
  }

  template <auto... Member, typename... Callback>
  static MissionEventDispatcher* RemoveMissionEvent(const engine::Component* /*mono*/,
                                                    MissionEnums::MissionId missionId, Callback&&... callback) {
    MissionEventDispatcher* bus = MissionEventDispatcher::InstanceAwake();
    if (bus != nullptr) bus->RemoveEvent<Member...>(missionId, std::forward<Callback>(callback)...);
    return bus;
  }

  // Posts to the bus when PlayerData::Level has reached GameConfig::UnlockMissionLevel; returns the bus
  // either way (nullptr when there is none).
  static MissionEventDispatcher* PostMissionEvent(const engine::Component* mono, MissionEnums::MissionId missionId,
                                                  const engine::Payload& param = {});
};
