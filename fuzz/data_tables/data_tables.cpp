// The game's authored tables: one JSON text read as each table of the data folder in turn, through
// the same parse as the data files. A table that loads is then looked up the way the game does, so
// a table that passes its checks but breaks a lookup is a finding too.

#include <string>

#include <nlohmann/json.hpp>

#include "board/image_tables.h"
#include "board/item_node_group_data.h"
#include "board/level_data.h"
#include "board/random_reward.h"
#include "board/share_data.h"
#include "combat/bullet_data_group.h"
#include "combat/enemy_data.h"
#include "combat/wave_enemy_data_group.h"
#include "combat/weapon_data.h"
#include "engine/data_files.h"
#include "engine/random.h"
#include "foundation/data_error.h"
#include "foundation/game_config.h"
#include "foundation/unit.h"
#include "fuzz_support.h"
#include "shop/equipment_group_data.h"

namespace {

constexpr std::string_view kFile = "fuzzed.json";
// Plane and player levels the game asks for, with one either side.
constexpr int kFirstLevel = 0;
constexpr int kLastLevel = GameConfig::TotalItem + 1;
// Rounds of a wave table: the first ones, a long game, and the most the saved round can hold.
constexpr int kRounds[] = {1, 2, 30, 1000, 2147483647};

// Loads the table from json and hands it to lookUp; a DataError is the table refusing the text.
template <typename Table, typename LookUp>
void Try(const nlohmann::json& json, LookUp lookUp) {
  Table table;
  try {
    table = Table::FromJson(json, kFile);
  } catch (const DataError&) {
    return;
  }
  lookUp(table);
}

template <typename Enum>
void ForEachId(int count, auto visit) {
  for (int id = 0; id < count; ++id) visit(static_cast<Enum>(id));
}

void LookUpEveryTable(const nlohmann::json& json) {
  Try<ItemNodeGroupData>(json, [](const ItemNodeGroupData& table) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) table.GetDataItemWithLevel(level);
  });
  Try<LevelData>(json, [](const LevelData& table) {
    for (int level = kFirstLevel; level <= table.GetMaxLevel() + 1; ++level) {
      table.GetMaxItemWithLevel(level);
      table.GetExpWithLevel(level);
    }
  });
  Try<RandomReward>(json, [](const RandomReward& table) {
    engine::SeededRandom random(7);
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
      for (int draw = 0; draw < 4; ++draw) table.GetRandomItemLevel(level, random);
    }
  });
  Try<ShareData>(json, [](const ShareData& table) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
      table.GetRewardValue(level);
      table.GetRewardUnit(level);
    }
  });
  Try<ItemNodeImage>(json, [](const ItemNodeImage& table) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) table.GetIcon(level);
  });
  Try<NumberIcon>(json, [](const NumberIcon& table) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) table.GetIcon(level);
  });
  Try<BoxData>(json, [](const BoxData& table) {
    ForEachId<BoxEnums::BoxId>(3, [&](BoxEnums::BoxId id) { table.GetIcon(id); });
  });
  Try<RewardIcon>(json, [](const RewardIcon& table) {
    ForEachId<RewardEnums::RewardId>(5, [&](RewardEnums::RewardId id) { table.GetIcon(id); });
  });
  Try<CurrencyImage>(json, [](const CurrencyImage& table) {
    ForEachId<CurrencyEnums::CurrencyId>(5, [&](CurrencyEnums::CurrencyId id) { table.GetIconCurrency(id); });
  });
  Try<WeaponData>(json, [](const WeaponData& table) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) table.GetWeapon(level);
  });
  Try<BulletDataGroup>(json, [](const BulletDataGroup& table) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) table.GetBullets(level);
  });
  Try<EnemyDataGroup>(json, [](const EnemyDataGroup& table) {
    for (const PoolEnums::PoolId pool : EnemyDataGroup::SpawnedPools()) table.GetData(pool);
  });
  Try<WaveEnemyDataGroup>(json, [](const WaveEnemyDataGroup& table) {
    const int levels = static_cast<int>(table.Levels().size());
    for (int index = -1; index <= levels + 1; ++index) {
      table.IsLastedLevel(index);
      const WaveEnemyData* level = table.GetData(index);
      if (level == nullptr) continue;
      const int waves = static_cast<int>(level->wave_properties.size());
      for (int wave = -1; wave <= waves + 1; ++wave) {
        level->IsLastWave(wave);
        if (const WaveProperty* group = level->GetWave(wave)) {
          for (const int round : kRounds) group->GroupSize(round);
        }
      }
      for (const int round : kRounds) level->GetTotalEnemy(round);
    }
  });
  Try<EquipmentGroupData>(json, [](const EquipmentGroupData& table) {
    for (int index = -1; index <= table.GetSize(); ++index) table.GetData(index);
    ForEachId<EquipmentEnums::AbilityId>(EquipmentEnums::GetLength(),
                                         [&](EquipmentEnums::AbilityId id) { table.GetData(id); });
    table.MultiRewardData();
  });
  Try<Unit>(json, [](const Unit& table) {
    for (int id = -1; id <= static_cast<int>(table.UnitProperties().size()) + 1; ++id) table.GetExtensionWithIndex(id);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fuzz::SilenceLog(), true);
  (void)quiet;
  const std::string_view text = fuzz::AsText(data, size);
  nlohmann::json json;
  try {
    json = engine::ParseDataJson(text, kFile);
  } catch (const engine::DataFileError&) {
    return 0;
  }
  LookUpEveryTable(json);
  // The unit table is also read straight from its text.
  try {
    Unit::FromJsonText(text, kFile);
  } catch (const DataError&) {
  }
  return 0;
}
