#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The player levels: the experience each level needs and the board slots it opens. Authored in
// data/levels.json as
//   {"LevelProperties": [{"Level": 1, "LevelUpExp": 3, "MaxItem": 4}, ...]}
// with the levels 1, 2, 3 ... in order and never fewer open slots than the level before.
class LevelData {
 public:
  struct LevelProperty {
    int Level = 0;       // player level
    int LevelUpExp = 0;  // experience needed to complete this level
    int MaxItem = 0;     // open board slots at this level
  };

  LevelData() = default;
  // A table of these rows as given, unchecked (tests build odd tables this way).
  explicit LevelData(std::vector<LevelProperty> rows) : LevelProperties_(std::move(rows)) {}

  // Reads and checks the table. file names the source in error messages.
  // Throws DataError naming the file, row and field of the first bad value.
  static LevelData FromJson(const nlohmann::json& table, std::string_view file);

  // Open slots at level; a level without a row takes the last row's (a player beyond the table keeps
  // the last slot count); 0 for an empty table.
  int GetMaxItemWithLevel(int level) const;
  // Experience needed to complete level; -1 when the table has no row for it (the maximum level).
  int GetExpWithLevel(int level) const;
  // The largest level in the table, 0 for an empty table.
  int GetMaxLevel() const;

  const std::vector<LevelProperty>& LevelProperties() const { return LevelProperties_; }

 private:
  std::vector<LevelProperty> LevelProperties_;
};
