#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/reward_enums.h"

namespace engine {
class DataFiles;
class Random;
}  // namespace engine

// The slices of the lucky wheel, in wheel order. Authored in data/wheel.json:
//   {"_WheelLuckyProperties": [{"Id": "Diamonds", "Quantity": 5, "Percent": 10, "Icon": "hud_diamond"}, ...]}
// Quantity is seconds for X5RewardCoins and SpeedUp, a count for Diamonds and Box; Percent is the
// slice's weight in the draw. Cash is no wheel reward.
class WheelLuckyData {
 public:
  static constexpr std::string_view File = "wheel.json";
  static constexpr int MaxSlices = 12;

  struct WheelLuckyProperty {
    RewardEnums::RewardId Id = RewardEnums::RewardId::Diamonds;
    int Quantity = 0;
    int Percent = 0;
    std::string Icon;  // registered art
  };

  WheelLuckyData() = default;
  // Slices as given, unchecked (tests build odd wheels this way).
  explicit WheelLuckyData(std::vector<WheelLuckyProperty> slices) : WheelLuckyProperties_(std::move(slices)) {}

  // Reads and checks the table; throws DataError naming the file, row and field of a bad value.
  static WheelLuckyData FromJson(const nlohmann::json& table, std::string_view file);
  static WheelLuckyData Load(const engine::DataFiles& files);

  int GetSize() const { return static_cast<int>(WheelLuckyProperties_.size()); }
  // The slice at index; "" and 0 past the end.
  std::string_view GetIcon(int index) const;
  int GetQuantity(int index) const;
  // The first slice paying id: its icon ("" when none), its quantity (when none, that of a uniformly
  // random slice) and its index (0 when none).
  std::string_view GetIcon(RewardEnums::RewardId id) const;
  int GetQuantity(RewardEnums::RewardId id, engine::Random& random) const;
  int GetIndexReward(RewardEnums::RewardId id) const;
  // The index of a slice drawn with probability Percent / total (uniformly when every weight is 0);
  // -1 for a wheel without slices.
  int GetRandomIndex(engine::Random& random) const;
  // The reward of that draw.
  RewardEnums::RewardId GetRandomReward(engine::Random& random) const;
  const WheelLuckyProperty* Slice(int index) const;

 private:
  std::vector<WheelLuckyProperty> WheelLuckyProperties_;
};
