/*
 * Lays out the Coca exchange dialog and connects it. A short-lived CocaBuilder places the rows on
 * the frame's card and stores the texts that change in the view. Each button calls a method of the
 * view, which asks the CocaManager; the manager is created once the view is complete.
 */
#include "coca/coca_builder.h"

#include "coca/coca_art.h"
#include "coca/coca_manager.h"
#include "coca/ui_coca_manager.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"

namespace {

using engine::Vec2;
using namespace hud_widgets;

// The card, and its pieces from the top down (offsets from the card's centre, y down).
constexpr Vec2 CocaCard{440, 560};
// The card's edges lie at -280 and 280. The picture, 96 high, covers -178 to -82, and the exchange
// button at the bottom covers 171 to 241.
constexpr float CocaPictureY = -130;
constexpr float CocaPictureSize = 96;
constexpr float FieldY = -26;
constexpr Vec2 FieldSize{200, 66};
// The field reaches 100 to each side and a step button starts at 148 - 33 = 115, which leaves a
// gap of 15.
constexpr float StepButtonX = 148;
constexpr float StepButtonSize = 66;
constexpr float PriceY = 44;
constexpr float ChoiceY = 120;
// Each button is 160 wide, so its inner edge is at 96 - 80 = 16 and the two stand 32 apart.
constexpr float ChoiceX = 96;
constexpr Vec2 ChoiceButton{160, 60};
constexpr float ExchangeY = 206;
constexpr Vec2 ExchangeButton{300, 70};

// Holds only references and lives no longer than BuildCocaDialog, so nothing that stays in the
// scene may point to it.
class CocaBuilder {
 public:
  CocaBuilder(engine::Engine& engine, DialogFrame& frame, UICocaManager& view)
      : engine_(engine), frame_(frame), view_(view), card_(frame.content()) {}

  void AmountLine() {
    Picture(engine_, card_, "Coca", hud_art::Coca, frame_.At({0, CocaPictureY}), {CocaPictureSize, CocaPictureSize});
    Panel(engine_, card_, "Field", coca_art::Field, frame_.At({0, FieldY}), FieldSize, coca_art::FieldBorder);
    // Same place and size as the field's panel, so that the amount sits centred on it.
    view_.IPValueExchange_ = &Label(engine_, card_, "Amount", frame_.At({0, FieldY}), FieldSize, Bold(34, 0));
    Button("Minus", dialog_art::ButtonOrange, {-StepButtonX, FieldY}, {StepButtonSize, StepButtonSize}, "-", 40,
           &UICocaManager::Minus);
    Button("Plus", dialog_art::ButtonGreen, {StepButtonX, FieldY}, {StepButtonSize, StepButtonSize}, "+", 40,
           &UICocaManager::Plus);
  }

  void PriceLine() {
    // The coin covers -90 to -50 and the price -50 to 90, so the pair is centred on the card.
    Picture(engine_, card_, "Coin", hud_art::Coin, frame_.At({-70, PriceY}), {40, 40});
    view_.TextCoinPrice_ = &Label(engine_, card_, "Price", frame_.At({20, PriceY}), {140, 44}, Bold(28));
  }

  void Buttons() {
    // These captions start empty; the view's RefreshLanguage fills them through the pointers kept
    // here.
    view_.LabelMin_ = &Button("Min", dialog_art::ButtonBlue, {-ChoiceX, ChoiceY}, ChoiceButton, "", 26, &UICocaManager::Min);
    view_.LabelMax_ = &Button("Max", dialog_art::ButtonBlue, {ChoiceX, ChoiceY}, ChoiceButton, "", 26, &UICocaManager::Max);
    view_.LabelExchange_ = &Button("Exchange", dialog_art::ButtonGreen, {0, ExchangeY}, ExchangeButton, "", 30,
                                   &UICocaManager::Exchange);
  }

 private:
  // A sinking button with a caption; returns the caption.
  engine::Text& Button(const char* name, const char* art, Vec2 offset, Vec2 size, const char* caption, int textSize,
                       void (UICocaManager::*press)()) {
    engine::Button& button =
        dialog_widgets::SinkingButton(engine_, card_, name, art, frame_.At(offset), size, dialog_art::ButtonBorder);
    // Captures the view's address and the method by value; capturing this would leave the button
    // with a dead builder.
    button.onClick.Add(&view_, [view = &view_, press] { (view->*press)(); });
    // A child of the button, yet placed from the card's centre like the rest, and 2 higher than
    // the button's middle.
    engine::Text& label = Label(engine_, button.transform(), "Label", frame_.At(offset + Vec2{0, -2}), size, Bold(textSize));
    label.SetText(caption);
    return label;
  }

  engine::Engine& engine_;
  DialogFrame& frame_;
  UICocaManager& view_;
  engine::Transform& card_;
};

}  // namespace

CocaManager& BuildCocaDialog(engine::Engine& engine, engine::GameObject& managers) {
  DialogFrame& frame = BuildDialogFrame(
      engine, {.name = "Coca Exchange", .size = CocaCard, .title = &ApplicationLanguage::Text_label_currency_exchange});
  auto& view = frame.gameObject().AddComponent<UICocaManager>();
  view.TransformHud_ = &frame.content();
  view.LabelCurrencyExchange_ = frame.title();

  CocaBuilder build(engine, frame, view);
  build.AmountLine();
  build.PriceLine();
  build.Buttons();

  frame.onRefreshLanguage.Add<&UICocaManager::RefreshLanguage>(&view);
  frame.onCloseRequested.Add<&UICocaManager::Close>(&view);
  return managers.AddComponent<CocaManager>(frame, view);
}
