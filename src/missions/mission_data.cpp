/*
 * Turns the missions JSON into checked tables and answers lookups on them. FromJson reads the
 * daily list, the list that never resets and then the icon rows, passing each row through the
 * small readers that come first. Both mission lists share one set of taken marks, so a kind read
 * in the first is refused in the second. A failed check throws out of FromJson, so the caller
 * never gets half-read tables. GetMissionProperty and GetIcon scan their rows and give an empty
 * result when nothing matches.
 */
#include "missions/mission_data.h"

#include <nlohmann/json.hpp>

#include "foundation/load_table.h"
#include "foundation/table_row_reader.h"

namespace {

constexpr int MaxTarget = 1000000;
constexpr int MaxRewardValue = 1000000;
constexpr int MaxUnit = 100;
constexpr int MaxMissionPlayerLevel = 1000;

MissionEnums::MissionId ReadMissionId(const TableRowReader& row, std::string_view field) {
  // The number OneOf gives is cast straight to the enum, so MissionKey must line up with the
  // values of MissionId.
  const auto id = static_cast<MissionEnums::MissionId>(row.OneOf(field, MissionEnums::MissionKey));
  if (id == MissionEnums::MissionId::None || id == MissionEnums::MissionId::Tutorial) {
    throw row.Error(field, "must name a mission the game counts");
  }
  return id;
}

MissionData::MissionReward ReadReward(const TableRowReader& row) {
  MissionData::MissionReward reward;
  reward.RewardId = static_cast<RewardEnums::RewardId>(row.OneOf("RewardId", RewardEnums::RewardKey));
  reward.Value = row.Int("Value", 1, MaxRewardValue);
  reward.Unit = row.Int("Unit", 0, MaxUnit);
  return reward;
}

MissionData::MissionProperty ReadMissionLevel(const TableRowReader& row, int expectedLevel) {
  MissionData::MissionProperty level;
  level.Level = row.Int("Level", 0, MaxTarget);
  // With two levels already read the caller passes 2, so a record that says 3 is refused.
  // IsMaxLevel relies on this order, as it looks at the last record only.
  if (level.Level != expectedLevel) throw row.Error("Level", "must count the chain's levels 0, 1, 2 ... in order");
  level.PlayerLevelUnlock = row.Int("PlayerLevelUnlock", 0, MaxMissionPlayerLevel);
  // At least 1: a target of 0 would be met by a count of 0, and the mission could be claimed
  // before anything was counted.
  level.QuantityTarget = row.Int("QuantityTarget", 1, MaxTarget);
  level.LevelTarget = row.Int("LevelTarget", 0, MaxTarget);
  row.ForEachIn("_MissionReward", [&](const TableRowReader& item) { level.MissionReward_.push_back(ReadReward(item)); });
  if (level.MissionReward_.empty() || level.MissionReward_.size() > MissionTables::MaxRewards) {
    throw row.Error("_MissionReward", "must pay one to three rewards");
  }
  return level;
}

// One list of mission kinds; taken marks the kinds already read, in this list or the other.
std::vector<MissionData> ReadList(const nlohmann::json& table, std::string_view field, std::string_view file,
                                  std::vector<bool>& taken) {
  std::vector<MissionData> list;
  ForEachRow(table, field, file, [&](const TableRowReader& row) {
    const MissionEnums::MissionId id = ReadMissionId(row, "_MissionId");
    if (taken[static_cast<std::size_t>(id)]) throw row.Error("_MissionId", "names a mission an earlier row has");
    taken[static_cast<std::size_t>(id)] = true;
    std::vector<MissionData::MissionProperty> levels;
    row.ForEachIn("_MissionProperties", [&](const TableRowReader& item) {
      levels.push_back(ReadMissionLevel(item, static_cast<int>(levels.size())));
    });
    if (levels.empty()) throw row.Error("_MissionProperties", "must hold at least one level");
    list.emplace_back(id, std::move(levels));
  });
  return list;
}

}  // namespace

const MissionData::MissionProperty& MissionData::GetMissionProperty(int level) const {
  // Static, so the reference returned for a level that does not exist stays valid after the call.
  static const MissionProperty None{};
  for (const MissionProperty& property : MissionProperties_) {
    if (property.Level == level) return property;
  }
  return None;
}

bool MissionData::IsMaxLevel(int level) const {
  // In a chain with levels 0 to 4, level 4 is still inside and level 5 is past the end. A chain
  // without levels is past its end at any level.
  return MissionProperties_.empty() || level > MissionProperties_.back().Level;
}

std::string_view MissionIcon::GetIcon(MissionEnums::MissionId id) const {
  for (const MissionIconProperty& row : MissionIconProperties_) {
    if (row.MissionId == id) return row.Icon;
  }
  return {};
}

MissionTables MissionTables::FromJson(const nlohmann::json& table, std::string_view file) {
  MissionTables tables;
  std::vector<bool> taken(static_cast<std::size_t>(MissionEnums::GetSize()), false);
  tables.DailyQuest = ReadList(table, "DailyQuest", file, taken);
  tables.NormalQuest = ReadList(table, "MissionData", file, taken);
  std::vector<MissionIcon::MissionIconProperty> icons;
  ForEachRow(table, "_MissionIconProperties", file, [&](const TableRowReader& row) {
    icons.push_back({ReadMissionId(row, "MissionId"), row.Text("Icon")});
  });
  tables.Icons = MissionIcon(std::move(icons));
  return tables;
}

MissionTables MissionTables::Load(const engine::DataFiles& files) { return LoadTable<MissionTables>(files, File); }
