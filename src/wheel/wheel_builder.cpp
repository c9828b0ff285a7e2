/*
 * Assembles the lucky wheel's dialog from pictures, labels and buttons, and wires it to its view
 * and manager. BuildWheelDialog makes the frame first, then the view, then the manager that needs
 * both, and last the parts whose taps call the manager. The helpers store what they create in the
 * view's scene fields, through which it is reached later. What turns is a child of the wheel's
 * face; what stays put is a child of the card.
 */
#include "wheel/wheel_builder.h"

#include <cmath>
#include <numbers>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/game_config.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"
#include "ui/panel_widgets.h"
#include "wheel/ui_wheel_lucky.h"
#include "wheel/wheel_art.h"
#include "wheel/wheel_lucky_data.h"
#include "wheel/wheel_lucky_manager.h"

namespace {

using engine::Color;
using engine::Vec2;
using namespace hud_widgets;

// The card and its parts (offsets from the card's centre, y down).
constexpr Vec2 WheelCard{480, 800};
constexpr float SubtitleY = -330;
constexpr Vec2 WheelCentre{0, -75};
// Equal to the size of the face and rim art, so radii here are the same as in the drawing: icons
// at 122 and amounts at 72 lie well inside the face's 176.
constexpr float WheelSize = 384;
constexpr float IconRadius = 122;
constexpr float WheelIconSize = 54;
constexpr float AmountRadius = 72;
constexpr Vec2 PointerSize{48, 54};
constexpr float SpinCountY = 168;
constexpr float WheelNextTimeY = 206;
constexpr float WheelButtonsY = 284;
constexpr float WheelButtonX = 108;
constexpr Vec2 WheelButtonSize{200, 76};
constexpr float PopupIconSize = 150;
constexpr float TapCloseY = 170;

constexpr Color PopupDim{8, 10, 30, 215};

// The screen point at `radius` from the wheel's centre, `degrees` clockwise from straight up.
Vec2 OnWheel(const DialogFrame& frame, float radius, float degrees) {
  // Up is negative y, hence the minus. Radius 122 at -45 degrees is an offset of about (-86, -86),
  // so (-86, -161) from the card's centre.
  const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
  return frame.At(WheelCentre + Vec2{radius * std::sin(angle), -radius * std::cos(angle)});
}

void Wheel(engine::Engine& engine, DialogFrame& frame, UIWheelLucky& view, const WheelLuckyData& data) {
  engine::Transform& card = frame.content();
  const Vec2 centre = frame.At(WheelCentre);
  // Added before the face so that it lies behind it.
  engine::Image& glow = Picture(engine, card, "Spin Glow", hud_art::Glow, centre, {WheelSize * 1.25f, WheelSize * 1.25f},
                                {255, 230, 140, 255});
  glow.raycastTarget = false;
  glow.gameObject().SetActive(false);
  view.FxSpin_ = &glow.transform();
  // A table without slices gets the one-slice face, because no art is registered for 0; the loop
  // below then adds nothing to it.
  engine::Image& face = Picture(engine, card, "Wheel", wheel_art::Face(std::max(1, data.GetSize())).c_str(), centre,
                                {WheelSize, WheelSize});
  view.TransformLuckyWheel_ = &face.transform();
  // Slice i is centred (i + 0.5) slices counter-clockwise from the top, so that turning the wheel
  // clockwise by that much brings it under the pointer.
  const float slice = data.GetSize() > 0 ? 360.0f / static_cast<float>(data.GetSize()) : 0.0f;
  for (int index = 0; index < data.GetSize(); ++index) {
    // With 8 slices, slice 0 is centred at -22.5 degrees and slice 1 at -67.5; a wheel turned 67.5
    // degrees clockwise has slice 1 at the top.
    const float degrees = -slice * (static_cast<float>(index) + 0.5f);
    // No picture yet: the manager's Start passes the data to the view's InitIcons, which goes by
    // index, so icons and amounts must be added in the data's order.
    engine::Image& icon = Picture(engine, face.transform(), "Slice Icon", nullptr, OnWheel(frame, IconRadius, degrees),
                                  {WheelIconSize, WheelIconSize});
    icon.raycastTarget = false;
    // Tilted by its own place on the wheel, the picture stands upright once its slice reaches the
    // pointer.
    icon.transform().SetLocalRotation(degrees);
    engine::Text& amount = Label(engine, face.transform(), "Slice Amount", OnWheel(frame, AmountRadius, degrees), {64, 26},
                                 Bold(20));
    amount.transform().SetLocalRotation(degrees);
    view.ImageIcons_.push_back(&icon);
    view.TextRenderer_.push_back(&amount);
  }
  // The rim, hub and pointer belong to the card rather than the face, so they stay still while the
  // wheel turns.
  Picture(engine, card, "Rim", wheel_art::Rim, centre, {WheelSize, WheelSize}).raycastTarget = false;
  Picture(engine, card, "Hub", wheel_art::Hub, centre, {60, 60}).raycastTarget = false;
  Picture(engine, card, "Pointer", wheel_art::Pointer, frame.At(WheelCentre + Vec2{0, -WheelSize / 2 + 14}), PointerSize)
      .raycastTarget = false;
}

void Buttons(engine::Engine& engine, DialogFrame& frame, UIWheelLucky& view, WheelLuckyManager& manager) {
  engine::Transform& card = frame.content();
  const Vec2 free = frame.At({-WheelButtonX, WheelButtonsY});
  engine::Button& spin = dialog_widgets::SinkingButton(engine, card, "Spin", dialog_art::ButtonGreen, free,
                                                       WheelButtonSize, dialog_art::ButtonBorder);
  spin.onClick.Add<&WheelLuckyManager::DoSpinLuckyWheel>(&manager);
  view.spin_button = &spin;
  view.LabelFree_ =
      &Label(engine, spin.transform(), "Label", free + Vec2{0, -2}, WheelButtonSize - Vec2{16, 0}, Bold(22));
  view.LabelFree_->shrinkToFit = true;  // "Une vidéo, un tour" is wider than the button

  const Vec2 gem = frame.At({WheelButtonX, WheelButtonsY});
  engine::Button& diamonds = dialog_widgets::SinkingButton(engine, card, "Spin For Diamonds", dialog_art::ButtonBlue,
                                                           gem, WheelButtonSize, dialog_art::ButtonBorder);
  diamonds.onClick.Add<&WheelLuckyManager::DoSpinLuckyGem>(&manager);
  view.gem_button = &diamonds;
  Picture(engine, diamonds.transform(), "Icon", hud_art::Diamond, gem + Vec2{-26, -2}, {40, 40}).raycastTarget = false;
  // The price shown is the same constant that DoSpinLuckyGem charges, so the two can't drift
  // apart.
  Label(engine, diamonds.transform(), "Price", gem + Vec2{22, -2}, {60, 40}, Bold(28))
      .SetText(std::to_string(GameConfig::DiamondsForSpin));
}

void Popup(engine::Engine& engine, DialogFrame& frame, UIWheelLucky& view, WheelLuckyManager& manager) {
  engine::Transform& card = frame.content();
  engine::GameObject& popup = Node(engine, card, "Reward", frame.At({0, 0}));
  view.TransformReward_ = &popup.transform();
  engine::Image& dim = Picture(engine, popup.transform(), "Dim", nullptr, frame.At({0, 0}), WheelCard - Vec2{16, 16}, PopupDim);
  // The dim is the popup's tap area and covers nearly the whole card; the glow and icon take no
  // taps, so they don't block it. TapToGetReward ignores a tap until the reward is ready.
  dim.gameObject().AddComponent<engine::Button>().onClick.Add<&WheelLuckyManager::TapToGetReward>(&manager);
  view.PanelImageReward_ = &dim;
  engine::Image& glow = Picture(engine, popup.transform(), "Glow", hud_art::Glow, frame.At({0, -20}), {360, 360},
                                {255, 220, 120, 255});
  glow.raycastTarget = false;
  view.FxTransformReward_ = &glow.transform();
  engine::GameObject& holder = Node(engine, popup.transform(), "Icon Holder", frame.At({0, -20}));
  view.transform_sprite_reward = &holder.transform();
  view.SpriteReward_ = &Picture(engine, holder.transform(), "Icon", nullptr, frame.At({0, -20}), {PopupIconSize, PopupIconSize});
  view.SpriteReward_->raycastTarget = false;
  engine::GameObject& hint = Node(engine, popup.transform(), "Tap To Close", frame.At({0, TapCloseY}));
  view.TransformTapCloseReward_ = &hint.transform();
  view.LabelTapClose_ =
      &Label(engine, hint.transform(), "Label", frame.At({0, TapCloseY}), {400, 40}, Bold(26), panel_widgets::Caption);
  popup.SetActive(false);
}

}  // namespace

WheelLuckyManager& BuildWheelDialog(engine::Engine& engine, engine::GameObject& managers, const WheelLuckyData& data) {
  DialogFrame& frame = BuildDialogFrame(
      engine, {.name = "Lucky Wheel", .size = WheelCard, .title = &ApplicationLanguage::Text_label_wheel_lucky});
  engine::Transform& card = frame.content();
  auto& view = managers.AddComponent<UIWheelLucky>();
  view.TransformWheelLuckyHud_ = &card;
  view.LabelWheelLucky_ =
      &Label(engine, card, "Subtitle", frame.At({0, SubtitleY}), {420, 36}, Bold(24), panel_widgets::Heading);
  Wheel(engine, frame, view, data);
  view.TextNumberSpin_ =
      &Label(engine, card, "Spins", frame.At({0, SpinCountY}), {200, 40}, Bold(30), panel_widgets::Caption);
  view.TextNextTime_ =
      &Label(engine, card, "Next Spin", frame.At({0, WheelNextTimeY}), {200, 30}, Bold(20), panel_widgets::Heading);
  // The manager keeps pointers to the frame, the view and data, so data must outlive it.
  auto& manager = managers.AddComponent<WheelLuckyManager>(frame, view, data);
  // DoSpin works out the landing angle from this count, so it must match the slices laid out by
  // Wheel.
  manager.MaxPartItem_ = data.GetSize();
  Buttons(engine, frame, view, manager);
  // Added last, so that the popup lies over the wheel and both buttons.
  Popup(engine, frame, view, manager);
  frame.onRefreshLanguage.Add<&UIWheelLucky::RefreshLanguage>(&view);
  // A close request goes through the manager, which refuses it while a spin is under way.
  frame.onCloseRequested.Add<&WheelLuckyManager::DisableWheelLuckyManager>(&manager);
  return manager;
}
