#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// How much of the time away the welcome-back offer pays for. Authored in data/offline.json as
//   {"OfflineProperties": [{"Min_Time": 0, "Max_time": 2, "PercentProfit": 100}, ...]}
// in hours, rows in ascending order (each starting at or after the end of the one before), with a
// percentage from 0 to 100. The whole absence is paid at the percentage of the row that covers it,
// and never for longer than the last row's end.
class OfflineData {
 public:
  struct OfflineProperty {
    int Min_Time = 0;  // h
    int Max_time = 0;  // h
    int PercentProfit = 0;
  };

  OfflineData() = default;
  // A table of these rows as given, unchecked.
  explicit OfflineData(std::vector<OfflineProperty> rows) : OfflineProperties_(std::move(rows)) {}

  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static OfflineData FromJson(const nlohmann::json& table, std::string_view file);

  // seconds, at most the largest Max_time (in single precision, as hours × 3600).
  double GetMaxSeconds(double seconds) const;
  // The share (0 ... 1) paid for an absence of whole hours: the last row starting at or before
  // hours, looking no further than the first row that ends at or after it; the first row when none
  // starts there, and 0 for an empty table.
  float GetPercentProfit(int hours) const;

  const std::vector<OfflineProperty>& OfflineProperties() const { return OfflineProperties_; }

 private:
  std::vector<OfflineProperty> OfflineProperties_;
};
