#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The coins paid when a plane level is unlocked for the first time. Authored in data/share.json as
//   {"ShareDataProperties": [{"ItemLevel": 2, "ValueReward": 25, "UnitReward": 0}, ...]}
// with plane levels rising from row to row; a level without a row pays nothing.
class ShareData {
 public:
  struct ShareDataProperty {
    int ItemLevel = 0;
    double ValueReward = 0.0;  // mantissa of the reward, at UnitReward
    int UnitReward = 0;
  };

  ShareData() = default;
  // A table of these rows as given, unchecked (tests build odd tables this way).
  explicit ShareData(std::vector<ShareDataProperty> rows) : ShareDataProperties_(std::move(rows)) {}

  // Reads and checks the table. file names the source in error messages.
  // Throws DataError naming the file, row and field of the first bad value.
  static ShareData FromJson(const nlohmann::json& table, std::string_view file);

  // The reward mantissa for unlocking plane level level; 0 when no row has it.
  double GetRewardValue(int level) const;
  // The reward unit for unlocking plane level level; 0 when no row has it.
  int GetRewardUnit(int level) const;

  const std::vector<ShareDataProperty>& ShareDataProperties() const { return ShareDataProperties_; }

 private:
  const ShareDataProperty* RowOfLevel(int level) const;

  std::vector<ShareDataProperty> ShareDataProperties_;
};
