/*
 * Builds the parts of the HUD that can be pressed, with the glows and notices around them.
 * PanelButton turns a ButtonLook into a face with children and fills the manager's panel_buttons
 * slot for that panel, while Pressable binds the press to a UIGameManager method. The plus buttons
 * on the currency plates fill only part of their slots, and the tap box has no slot. Glows are
 * created before the buttons they sit behind, and they start stopped, so each needs a call to
 * Play.
 */
#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/hud_art.h"
#include "ui/hud_builder_parts.h"
#include "ui/hud_glow.h"
#include "ui/hud_icon_animation.h"
#include "ui/hud_layout.h"
#include "ui/hud_widgets.h"
#include "ui/ui_game_manager.h"

namespace hud_builder {
namespace {

using engine::Color;
using engine::Vec2;
using namespace hud_layout;
using namespace hud_widgets;

// The clip and the manager's field take the same name, because HudIconAnimation::Play finds a clip
// by comparing names.
constexpr const char* WheelClip = "wheel_attention";
constexpr Color PriceGold{255, 220, 90, 255};
constexpr Color SpeedUpGlow{255, 230, 90, 255};
constexpr Color MoreCashGlow{140, 255, 120, 255};
constexpr Color MissionGlow{255, 200, 80, 255};
constexpr Color SparkleGold{255, 236, 150, 255};
constexpr float IconShare = 0.62f;  // of the button face

// The caption is a pointer that PanelButton also stores in the manager's slot, so the string has
// to outlive the button. Without a caption the offset is not read.
struct ButtonLook {
  HudPanel panel;
  const char* name;
  Vec2 centre;
  float size;
  const char* face;
  const char* icon;
  const std::string* caption;  // none: icon only
  float captionOffset;         // from the centre down
  void (UIGameManager::*open)();
};

engine::Button& Pressable(engine::Image& face, UIGameManager& hud, void (UIGameManager::*open)()) {
  auto& button = face.gameObject().AddComponent<engine::Button>();
  // The lambda holds the manager by reference, so the manager has to live as long as the button
  // can be pressed.
  button.onClick.Add(&hud, [&hud, open] { (hud.*open)(); });
  return button;
}

// A round panel button with its icon, caption, "soon" badge and level lock; returns its face.
engine::Image& PanelButton(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud,
                           const ButtonLook& button) {
  engine::Image& face = Picture(engine, canvas, button.name, button.face, button.centre, {button.size, button.size});
  engine::Transform& root = face.transform();
  // There is one slot per panel, so a second button for the same panel would overwrite the first
  // one's pointers.
  HudPanelButton& view = hud.panel_buttons[HudPanelIndex(button.panel)];
  view.button = &Pressable(face, hud, button.open);
  Picture(engine, root, "Icon", button.icon, button.centre + Vec2{0, -2}, Vec2{button.size, button.size} * IconShare);
  if (button.caption != nullptr) {
    view.label = &Label(engine, root, "Caption", button.centre + Vec2{0, button.captionOffset}, {96, 20}, Bold(13));
    view.label_text = button.caption;
  }
  const float corner = button.size * 0.36f;
  // On the lower rim, unless the caption sits there.
  const bool captionOnRim = button.caption != nullptr && button.captionOffset < button.size * 0.5f;
  // A side caption at 42 lies beyond the rim at 34, so the badge goes 24.48 down (0.36 of 68); a
  // bottom caption at 30 falls inside the rim at 31, so the badge goes 22.32 up instead (0.36 of
  // 62).
  view.soon_badge = &Picture(engine, root, "Soon", hud_art::Soon, button.centre + Vec2{0, captionOnRim ? -corner : corner},
                             {50, 22})
                         .transform();
  // Only panels with a level gate get a lock; for the others the slot's lock pointers are left as
  // they were.
  if (HudPanelRequiredLevel(button.panel) > 0) {
    // Top-left, clear of the notice marker in the top-right corner.
    engine::Image& lock = Picture(engine, root, "Lock", hud_art::Lock, button.centre + Vec2{-corner, -corner}, {30, 30});
    view.lock_level = &Label(engine, lock.transform(), "Level", button.centre + Vec2{-corner, 3 - corner}, {24, 16},
                             Bold(12, 1));
    view.lock_badge = &lock.transform();
  }
  return face;
}

// Makes a hidden marker at the button's top-right corner. The size has to be the button's own,
// since the offset is the same 0.36 share that PanelButton uses for the lock on the other side.
engine::Transform& Notice(engine::Engine& engine, engine::Image& button, float size) {
  const float corner = size * 0.36f;
  engine::Image& notice = Picture(engine, button.transform(), "Notice", hud_art::Notice,
                                  button.transform().position() + Vec2{corner, -corner}, {24, 24});
  notice.gameObject().SetActive(false);
  return notice.transform();
}

// A glow behind a button (created before it, so drawn under it), playing whenever it is shown.
HudGlow& AddGlow(engine::Engine& engine, engine::Transform& canvas, const char* name, Vec2 centre, float size,
                 Color color) {
  engine::Image& image = Picture(engine, canvas, name, hud_art::Glow, centre, {size, size}, color);
  // The glow is wider than its button, 115.6 pixels against 68 in the side columns, so it must not
  // catch presses meant for what lies around the button.
  image.raycastTarget = false;
  return image.gameObject().AddComponent<HudGlow>();
}

// A small glow that also turns: a full turn takes 4 seconds, and at 0.8 seconds a pulse it pulses
// five times in that turn.
HudGlow& Sparkle(engine::Engine& engine, engine::Transform& parent, const char* name, Vec2 centre, float size) {
  engine::Image& image = Picture(engine, parent, name, hud_art::Sparkle, centre, {size, size}, SparkleGold);
  image.raycastTarget = false;
  auto& glow = image.gameObject().AddComponent<HudGlow>();
  glow.spinDegreesPerSecond = 90.0f;
  glow.pulseSeconds = 0.8f;
  return glow;
}

}  // namespace

void BuildCurrencyButtons(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud) {
  const auto plus = [&](HudPanel panel, const char* name, Vec2 plate, void (UIGameManager::*open)()) {
    engine::Image& face = Picture(engine, canvas, name, hud_art::Plus, plate + Vec2{CurrencyPlusOffset, 0},
                                  {CurrencyPlusSize, CurrencyPlusSize});
    // Only the button is set: a plus button has no caption, badge or lock, so the rest of the slot
    // stays as it was.
    hud.panel_buttons[HudPanelIndex(panel)].button = &Pressable(face, hud, open);
  };
  plus(HudPanel::DiamondsShop, "Diamonds Shop", DiamondPlate, &UIGameManager::OpenDiamondsShop);
  plus(HudPanel::TradeCoca, "Trade Coca", CocaPlate, &UIGameManager::OpenTradeCoca);
  // The multiplied-reward sparkles either side of the coin counter, under a still root so that each
  // spins about its own centre.
  auto& sparkles = Node(engine, canvas, "X5 Coins", CoinPlate).AddComponent<HudGlow>();
  // With the default of 0.08 the root's scale would swing, and the sparkles would move in and out
  // with it.
  sparkles.pulseScale = 0.0f;
  Sparkle(engine, sparkles.transform(), "Left", CoinIcon + Vec2{-18, -14}, 26);
  Sparkle(engine, sparkles.transform(), "Right", CoinPlate + Vec2{CoinPlateSize.x * 0.5f - 4, 14}, 22);
  // SetGlowState on this root reaches both sparkles; Play on it alone would start only the root's
  // own glow.
  hud.FxX5Coins = &sparkles;
}

void BuildSideButtons(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud) {
  // Rows 0, 1 and 2 lie at y 150, 236 and 322.
  const auto at = [](float column, int row) { return Vec2{column, ColumnTop + ColumnStep * static_cast<float>(row)}; };

  HudGlow& aura = AddGlow(engine, canvas, "Mission Aura", at(LeftColumn, 1), SideButtonSize * 1.7f, MissionGlow);
  // Sets the playing flag before the object is hidden, so activating it later is enough to bring
  // the aura in.
  aura.Play();
  aura.gameObject().SetActive(false);
  hud.FxMissionAura_ = &aura.transform();
  hud.FxMultiCoins =
      &AddGlow(engine, canvas, "More Cash Glow", at(RightColumn, 1), SideButtonSize * 1.7f, MoreCashGlow);

  engine::Image& wheel =
      PanelButton(engine, canvas, hud,
                  {HudPanel::WheelLucky, "Lucky Wheel", at(LeftColumn, 0), SideButtonSize, hud_art::ButtonOrange,
                   hud_art::IconWheel, &ApplicationLanguage::Text_label_wheel_lucky, SideCaptionOffset,
                   &UIGameManager::OpenWheelLucky});
  // Looks the icon up by the name PanelButton gives it; the two names have to match, as the result
  // is used at once.
  engine::Transform* wheelIcon = wheel.transform().Find("Icon");
  auto& animation = wheelIcon->gameObject().AddComponent<HudIconAnimation>();
  // The clip keeps its defaults, 0.6 seconds of wiggle and 1.2 of rest. Nothing moves until Play
  // is called with its name.
  animation.clips.push_back({.name = WheelClip});
  hud.transform_icon_lucky_wheel = wheelIcon;
  hud.animation_control_icon_lucky_wheel = &animation;
  hud.animation_clip_icon_lucky_wheel = WheelClip;

  engine::Image& mission =
      PanelButton(engine, canvas, hud,
                  {HudPanel::Mission, "Missions", at(LeftColumn, 1), SideButtonSize, hud_art::ButtonGreen,
                   hud_art::IconMission, &ApplicationLanguage::Text_label_normal_quest, SideCaptionOffset,
                   &UIGameManager::OpenMission});
  hud.icon_new_mission = &Notice(engine, mission, SideButtonSize);
  PanelButton(engine, canvas, hud,
              {HudPanel::RewardProgram, "Reward Program", at(LeftColumn, 2), SideButtonSize, hud_art::ButtonPurple,
               hud_art::IconReward, nullptr, 0, &UIGameManager::OpenRewardProgram});
  PanelButton(engine, canvas, hud,
              {HudPanel::Settings, "Settings", at(RightColumn, 0), SideButtonSize, hud_art::ButtonBlue,
               hud_art::IconSettings, &ApplicationLanguage::Text_label_settings, SideCaptionOffset,
               &UIGameManager::OpenSettings});
  PanelButton(engine, canvas, hud,
              {HudPanel::MoreCash, "More Cash", at(RightColumn, 1), SideButtonSize, hud_art::ButtonGreen,
               hud_art::IconMoreCash, nullptr, 0, &UIGameManager::InteractMoreCash});
  PanelButton(engine, canvas, hud,
              {HudPanel::BoostShop, "Boosts", at(RightColumn, 2), SideButtonSize, hud_art::ButtonPurple,
               hud_art::IconBoost, &ApplicationLanguage::Text_label_booster, SideCaptionOffset,
               &UIGameManager::InteractBoostShop});
}

// The press blocker spans x -8 to 392, so it ends 8 pixels before the delete area at 400. It is
// created first, which puts the buttons and the tap box above it.
void BuildBottomBar(engine::Engine& engine, engine::Transform& canvas, UIGameManager& hud) {
  // The strip's picture is in the world (under the delete area, which the board keeps at its right
  // end); presses are kept from the board left of the delete area only.
  PressBlocker(engine, canvas, "Bottom Bar", {BottomBarCentre.x - 78, BottomBarCentre.y}, {400, BottomBarSize.y});
  const auto bottom = [](float x) { return Vec2{x, BottomButtonY}; };

  engine::Image& upgrade = PanelButton(
      engine, canvas, hud,
      {HudPanel::EquipmentShop, "Upgrades", bottom(UpgradeButtonX), BottomButtonSize, hud_art::ButtonBlue,
       hud_art::IconUpgrade, &ApplicationLanguage::Text_label_upgrade, BottomCaptionOffset, &UIGameManager::OpenUpgradeShop});
  hud.transform_equipments_button = &upgrade.transform();
  hud.transform_notice_equipments = &Notice(engine, upgrade, BottomButtonSize);
  engine::Image& shop =
      PanelButton(engine, canvas, hud,
                  {HudPanel::ItemShop, "Shop", bottom(ShopButtonX), BottomButtonSize, hud_art::ButtonOrange,
                   hud_art::IconShop, &ApplicationLanguage::Text_label_shop, BottomCaptionOffset,
                   &UIGameManager::OpenKittyShop});
  hud.transform_shop_button = &shop.transform();
  hud.transform_notice_shop = &Notice(engine, shop, BottomButtonSize);

  // At 99.2 pixels wide the glow reaches left to x 272.4, clear of the tap box, which ends at 254.
  hud.FxSpeedUp =
      &AddGlow(engine, canvas, "Speed Up Glow", bottom(SpeedUpButtonX), BottomButtonSize * 1.6f, SpeedUpGlow);
  engine::Image& speedUp =
      PanelButton(engine, canvas, hud,
                  {HudPanel::SpeedUp, "Speed Up", bottom(SpeedUpButtonX), BottomButtonSize, hud_art::ButtonOrange,
                   hud_art::IconSpeedUp, &ApplicationLanguage::Text_label_speed_up, BottomCaptionOffset,
                   &UIGameManager::OpenSpeedUp});
  hud.transform_speed_up_button = &speedUp.transform();

  // The tap box, with the plane it sells and its price on a plate.
  engine::Image& box = Picture(engine, canvas, "Tap Box", hud_art::TapBox, TapBox, {TapBoxSize, TapBoxSize});
  box.gameObject().AddComponent<engine::Button>().onClick.Add<&UIGameManager::InteractBuyItems>(&hud);
  hud.transform_box = &box.transform();
  // Clear until the tap box knows its plane.
  hud.item_icon = &Picture(engine, box.transform(), "Plane", nullptr, TapBoxIcon, {TapBoxIconSize, TapBoxIconSize},
                           engine::kTransparent);
  // The plate, 26 pixels high and centred at y 946, hangs 7 pixels below the box, whose lower edge
  // is at 952.
  Panel(engine, box.transform(), "Price Plate", hud_art::Plate, PricePlate, PricePlateSize, hud_art::PlateBorder - 6);
  hud.item_price_buy = &Label(engine, box.transform(), "Price", PricePlate + Vec2{0, 1}, PricePlateSize, Bold(17), PriceGold);
}

}  // namespace hud_builder
