/*
 * Gates mission posts by player level. The level is read at each post and dropped posts are not
 * kept, so progress made at level 2 is not delivered on reaching 3.
 */
#include "foundation/mission_manager_extension.h"

#include "foundation/game_config.h"
#include "foundation/player_data.h"

MissionEventDispatcher* MissionManagerExtension::PostMissionEvent(const engine::Component* /*mono*/,
                                                                  MissionEnums::MissionId missionId,
                                                                  const engine::Payload& param) {
  MissionEventDispatcher* bus = MissionEventDispatcher::InstanceAwake();
  if (bus != nullptr && PlayerData::Level >= GameConfig::UnlockMissionLevel) bus->PostEvent(missionId, param);
  return bus;
}
