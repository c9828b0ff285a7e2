/*
 * Loads the table of absence periods, refusing rows that are out of order, and answers two
 * questions from it: how many seconds count at most, and what share is paid.
 */
#include "offline/offline_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/format.h"
#include "foundation/table_row_reader.h"

namespace {

// A year: an offer for longer would be a typing slip.
constexpr int MostHours = 24 * 366;

}  // namespace

OfflineData OfflineData::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<OfflineProperty> rows;
  ForEachRow(table, "OfflineProperties", file, [&rows](const TableRowReader& row) {
    OfflineProperty property;
    // A row may start where the last one ended but not earlier: after 0 to 2, a start of 2 passes
    // and 1 throws.
    const int earliest = rows.empty() ? 0 : rows.back().Max_time;
    property.Min_Time = row.Int("Min_Time", 0, MostHours);
    if (property.Min_Time < earliest) {
      throw row.Error("Min_Time", engine::Format("is {0}, must be at least the Max_time {1} of the row before",
                                                 property.Min_Time, earliest));
    }
    property.Max_time = row.Int("Max_time", property.Min_Time, MostHours);
    property.PercentProfit = row.Int("PercentProfit", 0, 100);
    rows.push_back(property);
  });
  return OfflineData(std::move(rows));
}

double OfflineData::GetMaxSeconds(double seconds) const {
  int hours = 0;
  for (const OfflineProperty& row : OfflineProperties_) hours = std::max(hours, row.Max_time);
  const float most = static_cast<float>(hours) * 3600.0f;
  return std::min(static_cast<double>(most), seconds);
}

float OfflineData::GetPercentProfit(int hours) const {
  if (OfflineProperties_.empty()) return 0.0f;
  const OfflineProperty* selected = &OfflineProperties_.front();
  // With rows 0 to 2 at 100 and 2 to 8 at 50, an absence of 2 hours stops at the first row and
  // gets 1.0, while 5 hours moves on and gets 0.5.
  for (const OfflineProperty& row : OfflineProperties_) {
    if (row.Min_Time <= hours) selected = &row;
    if (row.Max_time >= hours) break;
  }
  return static_cast<float>(selected->PercentProfit) / 100.0f;
}
