/*
 * Checks enumerator values against their text keys, and the text back to the value for abilities
 * and languages. One test fixes literal spellings and the table sizes, the two round-trip tests
 * also cover the value that unknown text falls back to, and the last test steps past the end of an
 * enumeration. No test leaves state for another, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "foundation/equipment_enums.h"
#include "foundation/language_enums.h"
#include "foundation/mission_enums.h"
#include "foundation/scene_enums.h"
#include "foundation/tag_enums.h"
#include "foundation/tutorial_enums.h"

namespace {

// The keys are stored in preferences and matched in data tables, so they are part of the save format.
TEST(EnumKeys, KeysAreTheStoredTexts) {
  EXPECT_EQ(SceneEnums::GetSceneString(SceneEnums::SceneID::SceneLoading), "Scene-Loading");
  EXPECT_EQ(TagEnums::GetKey(TagEnums::TagId::DeathBox), "DeathBox");
  EXPECT_EQ(MissionEnums::GetKey(MissionEnums::MissionId::TapOnItem), "tap_item");
  EXPECT_EQ(MissionEnums::GetKey(MissionEnums::MissionId::TapOnBox), "tap_box");
  EXPECT_EQ(TutorialEnums::GetTutorialKey(TutorialEnums::TutorialId::HowToUpgradeEquipments),
            "how_to_upgrade_equipments");
  EXPECT_EQ(EquipmentEnums::GetKey(EquipmentEnums::AbilityId::IncreaseDamage), "increase_damage");
  EXPECT_EQ(LanguageEnums::GetLanguageKey(LanguageEnums::LanguageId::English), "en");
  EXPECT_EQ(MissionEnums::GetSize(), 11);
  EXPECT_EQ(TutorialEnums::GetSizeTutorial(), 9);
  EXPECT_EQ(EquipmentEnums::GetLength(), 10);
}

TEST(EnumKeys, EveryEquipmentKeyReadsBackAsItsAbility) {
  // Casting each integer relies on the abilities being numbered from 0 without gaps; with a length
  // of 10 the casts run from 0 to 9.
  for (int value = 0; value < EquipmentEnums::GetLength(); ++value) {
    const auto id = static_cast<EquipmentEnums::AbilityId>(value);
    EXPECT_EQ(EquipmentEnums::GetId(EquipmentEnums::GetKey(id)), id) << value;
  }
  EXPECT_EQ(EquipmentEnums::GetId("Discount_Buy"), EquipmentEnums::AbilityId::None);
  EXPECT_EQ(EquipmentEnums::GetId(""), EquipmentEnums::AbilityId::None);
}

TEST(EnumKeys, EveryLanguageCodeReadsBackAsItsLanguageAndAnyOtherAsEnglish) {
  using Id = LanguageEnums::LanguageId;
  const struct {
    Id id;
    std::string_view code;
    std::string_view name;
  } languages[] = {{Id::English, "en", "English"},
                   {Id::Spanish, "es", "Español"},
                   {Id::French, "fr", "Français"},
                   {Id::German, "de", "Deutsch"}};
  for (const auto& language : languages) {
    EXPECT_EQ(LanguageEnums::GetLanguageKey(language.id), language.code);
    EXPECT_EQ(LanguageEnums::GetLanguageId(language.code), language.id) << language.code;
    EXPECT_EQ(LanguageEnums::GetLanguageName(language.id), language.name);
  }
  // Matching is exact: "FR" differs from "fr" only in case and "fr-FR" only by its region suffix,
  // yet both give English, not French.
  for (std::string_view other : {"FR", "pt", "fr-FR", ""}) {
    EXPECT_EQ(LanguageEnums::GetLanguageId(other), Id::English) << other;
  }
  EXPECT_EQ(LanguageEnums::GetLanguageDevice(), "en") << "the device's language is not consulted";
  EXPECT_EQ(LanguageEnums::GetLanguageSupportDefault(), "en");
}

TEST(EnumKeysDeathTest, AValueOutsideTheEnumerationHasNoKey) {
  // 11 equals GetSize(), so it is the first value past the end. Where NDEBUG is defined, the macro
  // just runs the statement and expects no death.
  EXPECT_DEBUG_DEATH(MissionEnums::GetKey(static_cast<MissionEnums::MissionId>(11)), "only values");
}

}  // namespace
