#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/bonus_enums.h"

namespace engine {
class Random;
}

// The rewards a floating bonus may carry, each with its weight in the draw. Authored in
// data/bonus.json as
//   {"BonusProperties": [{"BonusId": "FreeCash", "quantity": 60, "Icon": "hud_coin", "Percents": 50}, ...]}
// where quantity is diamonds for FreeDiamonds and seconds of the current earnings for the cash kinds.
class BonusData {
 public:
  struct BonusProperty {
    BonusEnums::BonusId BonusId = BonusEnums::BonusId::None;
    int quantity = 0;
    std::string Icon;  // art name
    int Percents = 0;  // weight in the draw
  };

  BonusData() = default;
  explicit BonusData(std::vector<BonusProperty> rows) : BonusProperties_(std::move(rows)) {}

  // Reads and checks the table. Throws DataError naming the file, row and field of the first bad value.
  static BonusData FromJson(const nlohmann::json& table, std::string_view file);

  // A reward drawn by weight: each row wins with probability Percents / total, a row of weight 0
  // never does; with every weight 0, a row drawn uniformly. None for an empty table.
  BonusEnums::BonusId GetRandomBonus(engine::Random& random) const;
  // The quantity of the first row of id; of a row drawn uniformly when none has it; 0 for an empty table.
  int GetQuantity(BonusEnums::BonusId id, engine::Random& random) const;
  // The icon of the first row of id; empty when none has it.
  std::string_view GetIcon(BonusEnums::BonusId id) const;

  const std::vector<BonusProperty>& BonusProperties() const { return BonusProperties_; }

 private:
  const BonusProperty* RowOf(BonusEnums::BonusId id) const;

  std::vector<BonusProperty> BonusProperties_;
};
