/*
 * Translates pool ids to key text and names, and names back to ids. Both tables are indexed by the
 * id's numeric value, so their order has to follow the PoolId values exactly. PoolManager files
 * its lists under the key text, while the names serve lookups by name.
 */
#include "combat/pool_enums.h"

#include "foundation/enum_keys.h"

namespace {

// Position is meaning here: "None" is entry 0, "Item_1" entry 38 and "FxTextCritDamage" entry 120.
// An entry put in the wrong place shifts the names after it, and a table that is too short still
// compiles, with empty names at its end.
constexpr std::array<std::string_view, PoolEnums::Count> PoolName = {
    "None", "BaseItemMoving", "BaseItemGrid", "BaseItemBox", "FxRaiseGold", "FxExplode_Firework", "FxSunshine",
    "FxItem_Diamond", "FxStarExp", "FxItem_Coins", "FxUIDisplaySpeedUp", "Mission_Layout", "Reward_Layout",
    "FxTapUpgrade", "InteractEquipmentView", "FxUIRaiseGold", "FxTapBox", "FxTapDiamonds", "InteractBoostView",
    "FxTapCoins", "FxTapFlower", "FxLevelUp", "FxTapButton", "FxLevelUpItem", "Bullet_1", "Enemy", "Muzzle",
    "FxTextDamage", "FxExplodeNormalBullet", "Enemy_1", "Enemy_2", "Enemy_3", "Enemy_4", "Enemy_5", "Enemy_6",
    "Enemy_7", "Enemy_8", "FxVirusExplode", "Item_1", "Item_2", "Item_3", "Item_4", "Item_5", "Item_6",
    "Item_7", "Item_8", "Item_9", "Item_10", "Item_11", "Item_12", "Item_13", "Item_14", "Item_15", "Item_16",
    "Item_17", "Item_18", "Item_19", "Item_20", "Item_21", "Item_22", "Item_23", "Item_24", "Item_25",
    "Item_26", "Item_27", "Item_28", "Item_29", "Item_30", "Rock_Enemy_1", "Rock_Enemy_2", "Rock_Enemy_3",
    "Boss_1", "Boss_2", "FxExplodeRocketBullet", "Bullet_2", "Bullet_3", "Bullet_4", "Bullet_5", "Bullet_6",
    "Bullet_7", "Bullet_8", "Bullet_9", "Bullet_10", "Bullet_11", "Bullet_12", "Bullet_13", "Bullet_14",
    "Bullet_15", "Bullet_16", "Bullet_17", "Bullet_18", "Bullet_19", "Bullet_20", "Bullet_21", "Bullet_22",
    "Bullet_23", "Bullet_24", "Bullet_25", "Bullet_26", "Bullet_27", "Bullet_28", "Bullet_29", "Bullet_30",
    "Boss_3", "TrapEnemy_1", "TrapEnemy_2", "TrapEnemy_3", "TrapEnemy_4", "TrapEnemy_5", "TrapEnemy_6",
    "TrapEnemy_7", "TrapEnemy_8", "TrapEnemy_9", "TrapEnemy_10", "FxTrapExplode", "TrapEnemy_11",
    "TrapEnemy_12", "TrapEnemy_13", "TrapEnemy_14", "FxRocketExplode", "FxTextCritDamage",
};

}  // namespace

// Each key is its own index in decimal, so entry 38 is "38". Keys have to differ, for two pools
// with equal keys would share one list in PoolManager.
const std::array<std::string_view, PoolEnums::Count> PoolEnums::PoolKey = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
    "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23",
    "24", "25", "26", "27", "28", "29", "30", "31", "32", "33", "34", "35",
    "36", "37", "38", "39", "40", "41", "42", "43", "44", "45", "46", "47",
    "48", "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59",
    "60", "61", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71",
    "72", "73", "74", "75", "76", "77", "78", "79", "80", "81", "82", "83",
    "84", "85", "86", "87", "88", "89", "90", "91", "92", "93", "94", "95",
    "96", "97", "98", "99", "100", "101", "102", "103", "104", "105", "106", "107",
    "108", "109", "110", "111", "112", "113", "114", "115", "116", "117", "118", "119",
    "120",
};

std::string_view PoolEnums::GetPoolKey(PoolId id) { return KeyOfId(PoolKey, id); }

std::string_view PoolEnums::GetName(PoolId id) { return KeyOfId(PoolName, id); }

// Scans the names in order and turns the matching index into the id. Whole names are compared,
// case included: "Enemy" gives entry 25, never "Enemy_1" at 29, and an unknown name gives nullopt.
std::optional<PoolEnums::PoolId> PoolEnums::FindByName(std::string_view name) {
  for (std::size_t index = 0; index < Count; ++index) {
    if (PoolName[index] == name) return static_cast<PoolId>(index);
  }
  return std::nullopt;
}

// BaseItemGrid lies outside the run and is tested by itself. A new id placed between Item_1 and
// Item_30 would count as a plane pool too.
bool PoolEnums::IsPlanePool(PoolId id) {
  // Item_1 ... Item_30 are one unbroken run of values.
  return id == PoolId::BaseItemGrid || (id >= PoolId::Item_1 && id <= PoolId::Item_30);
}
