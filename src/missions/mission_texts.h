#pragma once

#include <string>

#include "foundation/mission_enums.h"

// The missions' localised texts that are not among the language's fixed keys.
namespace mission_texts {

inline constexpr const char* DescriptionReachLevel = "Text_description_mission_reach_level";
inline constexpr const char* DescriptionSpin = "Text_description_mission_spin";
inline constexpr const char* DescriptionReachItems = "Text_description_mission_reach_items";
inline constexpr const char* LabelMilestones = "Text_label_milestones";

// The text of key in the current language (the key itself without a language service).
std::string Localize(const char* key);
// The line of a mission kind, with "{0}" for its target; "" for a kind without one.
std::string Description(MissionEnums::MissionId id);

}  // namespace mission_texts
