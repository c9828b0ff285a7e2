#pragma once

#include "boosts/boost_data.h"
#include "engine/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One time jump of the booster panel: how long it jumps, the coins it pays at the current earning
// rate, and its diamond price on the buy button.
class BoostProperty final : public engine::Component {
 public:
  // Scene data.
  engine::Text* description_jump_time = nullptr;
  engine::Text* description_value_coins = nullptr;
  engine::Image* icon = nullptr;
  engine::Button* button_buy = nullptr;
  engine::Text* label_price_buy = nullptr;

  double profit = 0.0;  // the coins the jump pays, at profit_unit
  int profit_unit = 0;
  BoostData::TimeJumpId time_jump_id = BoostData::TimeJumpId::OneDay;
  int price_buy = 0;  // diamonds
  const BoostData::BoostProperty* boost_property = nullptr;

  // Takes the record's jump, icon and price.
  void Init(const BoostData::BoostProperty& record);
  // The coins of the jump at the earnings per second now (1 a second before anything earns).
  void RefreshCash();
  void RefreshLanguage();
  // The buy button: the tap sound, then the diamonds are taken and the coins paid, or the
  // not-enough-diamonds message. The panel stays open.
  void InteractBuy();
};
