/*
 * Pins the pool ids of PoolEnums: their integer values, their names and the text key made from
 * each value. Two tests walk the values from 0 up to Count, which needs the ids to be contiguous,
 * and a table of chosen ids catches a shift that such a walk would not notice. The rest covers
 * lookups that must fail and the split between plane pools and other pools.
 */
#include "combat/pool_enums.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PoolId = PoolEnums::PoolId;

TEST(PoolEnums, EveryKeyIsTheDecimalTextOfItsValue) {
  for (int value = 0; value < static_cast<int>(PoolEnums::Count); ++value) {
    EXPECT_EQ(PoolEnums::GetPoolKey(static_cast<PoolId>(value)), std::to_string(value));
  }
  // The loop follows Count and would pass for another size, so this line is what makes an added or
  // removed id fail.
  EXPECT_EQ(PoolEnums::Count, 121u);
}

// The values are stored in data tables, so the ones at family edges and gaps must never move.
TEST(PoolEnums, ValuesAndNamesStayWhereTheDataExpectsThem) {
  const struct {
    PoolId id;
    int value;
    const char* name;
  } cases[] = {
      {PoolId::None, 0, "None"},
      {PoolId::BaseItemGrid, 2, "BaseItemGrid"},
      {PoolId::BaseItemBox, 3, "BaseItemBox"},
      {PoolId::Bullet_1, 24, "Bullet_1"},
      {PoolId::Enemy, 25, "Enemy"},
      {PoolId::FxVirusExplode, 37, "FxVirusExplode"},
      {PoolId::Item_1, 38, "Item_1"},
      {PoolId::Item_30, 67, "Item_30"},
      {PoolId::FxExplodeRocketBullet, 73, "FxExplodeRocketBullet"},
      {PoolId::Bullet_2, 74, "Bullet_2"},
      {PoolId::Bullet_30, 102, "Bullet_30"},
      {PoolId::Boss_3, 103, "Boss_3"},
      {PoolId::TrapEnemy_10, 113, "TrapEnemy_10"},
      {PoolId::FxTrapExplode, 114, "FxTrapExplode"},
      {PoolId::TrapEnemy_11, 115, "TrapEnemy_11"},
      {PoolId::FxTextCritDamage, 120, "FxTextCritDamage"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
    EXPECT_EQ(PoolEnums::GetName(c.id), c.name);
    // FindByName gives an optional, and an empty one equals no id, so a failed lookup fails here
    // too.
    EXPECT_EQ(PoolEnums::FindByName(c.name), c.id) << c.name;
  }
}

TEST(PoolEnums, EveryNameFindsItsOwnIdAndNothingElseFindsOne) {
  for (int value = 0; value < static_cast<int>(PoolEnums::Count); ++value) {
    const auto id = static_cast<PoolId>(value);
    EXPECT_EQ(PoolEnums::FindByName(PoolEnums::GetName(id)), id) << value;
  }
  EXPECT_EQ(PoolEnums::FindByName("item_1"), std::nullopt);
  // Item_30 exists but Item_31 does not, and 38 is the pool key of Item_1, which must not pass as
  // a name.
  EXPECT_EQ(PoolEnums::FindByName("Item_31"), std::nullopt);
  EXPECT_EQ(PoolEnums::FindByName("38"), std::nullopt);
  EXPECT_EQ(PoolEnums::FindByName(""), std::nullopt);
}

TEST(PoolEnums, OnlyTheBoardsPlanePoolsArePlanePools) {
  for (const PoolId id : {PoolId::BaseItemGrid, PoolId::Item_1, PoolId::Item_15, PoolId::Item_30}) {
    EXPECT_TRUE(PoolEnums::IsPlanePool(id)) << PoolEnums::GetName(id);
  }
  // BaseItemBox (3) and FxVirusExplode (37) sit right beside BaseItemGrid (2) and Item_1 (38), so
  // a range check that is off by one fails here.
  for (const PoolId id : {PoolId::None, PoolId::BaseItemMoving, PoolId::BaseItemBox, PoolId::FxVirusExplode,
                          PoolId::Rock_Enemy_1, PoolId::Bullet_1}) {
    EXPECT_FALSE(PoolEnums::IsPlanePool(id)) << PoolEnums::GetName(id);
  }
}

}  // namespace
