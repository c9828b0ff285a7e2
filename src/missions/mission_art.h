#pragma once

namespace engine {
class ArtCache;
}

// The pictures of the mission kinds (named in data/missions.json) and of the multiplied-reward
// bonus (named in data/reward_icons.json beside the HUD's coin, diamond, speed-up and gift icons
// for the other rewards), which the mission rows and the lucky wheel show; registered by
// RegisterMissionArt.
namespace mission_art {

inline constexpr const char* RewardX5Coins = "reward_x5_coins";

}  // namespace mission_art

void RegisterMissionArt(engine::ArtCache& art);
