#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The time jumps sold for diamonds, in the order the booster panel lists them. Authored in
// data/boosts.json as
//   {"boost_properties": [{"time_jump_id": "OneDay", "icon": "boosts_clock", "price_diamonds": 20}, ...]}
// with each jump once.
class BoostData {
 public:
  enum class TimeJumpId : int { OneDay = 0, SevenDay = 1, FourteenDay = 2, ThirtyDay = 3 };
  static constexpr std::array<std::string_view, 4> TimeJumpKey = {"OneDay", "SevenDay", "FourteenDay", "ThirtyDay"};

  struct BoostProperty {
    TimeJumpId time_jump_id = TimeJumpId::OneDay;
    std::string icon;  // art name
    int price_diamonds = 0;
  };

  BoostData() = default;
  explicit BoostData(std::vector<BoostProperty> rows) : boost_properties(std::move(rows)) {}

  // Reads and checks the table. Throws DataError naming the file, row and field of the first bad value.
  static BoostData FromJson(const nlohmann::json& table, std::string_view file);

  int GetSize() const { return static_cast<int>(boost_properties.size()); }
  // The record at index; the caller keeps index below GetSize().
  const BoostProperty& GetBoost(int index) const { return boost_properties.at(static_cast<std::size_t>(index)); }

  // The seconds of earnings a jump pays: a day, a week, two weeks or thirty days; 0 for any other value.
  static int JumpSeconds(TimeJumpId id);

 private:
  std::vector<BoostProperty> boost_properties;
};
