#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/render/draw_types.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The Coca exchange's view (built by BuildCocaDialog): the amount in its field between the minus and
// plus buttons, its price in coins below, the Min and Max buttons and the exchange button. Every
// scene reference may be missing; what needs one skips it.
class UICocaManager final : public engine::Component {
 public:
  static constexpr engine::Color Affordable{0, 0, 255, 255};   // the amount's text while the coins pay for it
  static constexpr engine::Color Unaffordable{255, 0, 0, 255};  // and while they do not

  // Scene data.
  engine::Transform* TransformHud_ = nullptr;  // the card
  engine::Text* IPValueExchange_ = nullptr;    // the amount's field; it only shows, nothing is typed
  engine::Text* TextCoinPrice_ = nullptr;      // the amount's price in coins
  engine::Text* LabelCurrencyExchange_ = nullptr;
  engine::Text* LabelExchange_ = nullptr;
  engine::Text* LabelMax_ = nullptr;
  engine::Text* LabelMin_ = nullptr;

  // Nothing to prepare: the dialog is built complete.
  void Init() {}
  // Writes the captions.
  void EnableHud();
  void RefreshLanguage();
  // The amount's text, in the colour that says whether the coins pay for it.
  void UpdateTextExchangeValue(std::string_view text, engine::Color color);
  void UpdateTextPrice(std::string_view text);

  // Buttons: each plays the tap sound, then asks the CocaManager, when there is one.
  void Minus();
  void Plus();
  void Max();
  void Min();
  void Exchange();
  // The close button, the back key and a tap outside: the tap sound, then the dialog closes.
  void Close();

 private:
  void PlayTap() const;
};
