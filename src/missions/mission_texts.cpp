/*
 * Gives each mission kind the text pattern of its line. Six kinds use texts held by
 * ApplicationLanguage, three are looked up by key through Localize, and None and Tutorial have no
 * line.
 */
#include "missions/mission_texts.h"

#include "foundation/application_language.h"

namespace mission_texts {

std::string Localize(const char* key) {
  const ApplicationLanguage* language = ApplicationLanguage::InstanceAwake();
  return language != nullptr ? language->Localize(key) : std::string(key);
}

std::string Description(MissionEnums::MissionId id) {
  using MissionId = MissionEnums::MissionId;
  // There is no default label, so a compiler that warns about unhandled enum values can point out
  // a new kind. The return after the switch covers a value outside the enum.
  switch (id) {
    case MissionId::Merge: return ApplicationLanguage::Text_description_mission_merge;
    case MissionId::GetBonus: return ApplicationLanguage::Text_description_mission_get_bonus;
    case MissionId::UpgradeItem: return ApplicationLanguage::Text_description_mission_upgrade_item;
    case MissionId::BuyItem: return ApplicationLanguage::Text_description_mission_buy_item;
    case MissionId::TapOnItem: return ApplicationLanguage::Text_description_mission_tap_item;
    case MissionId::TapOnBox: return ApplicationLanguage::Text_description_mission_tap_box;
    case MissionId::ReachLevel: return Localize(DescriptionReachLevel);
    case MissionId::Spin: return Localize(DescriptionSpin);
    case MissionId::ReachItems: return Localize(DescriptionReachItems);
    case MissionId::None:
    case MissionId::Tutorial: return {};
  }
  return {};
}

}  // namespace mission_texts
