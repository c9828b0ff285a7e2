/*
 * Builds the level-up and unlock dialogs in code and wires them to their logic. Each function
 * makes a frame, fills its card with pictures, texts and buttons placed through frame.At, and
 * stores pointers to them in the component that updates them later. Button clicks and the frame's
 * language and close events are then bound to that component. The level-up panel is a single
 * component on managers; the unlock panel is split into a view on the frame's object and a manager
 * on managers.
 */
#include "levelup/levelup_builder.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "levelup/level_player_manager.h"
#include "levelup/ui_unlock_manager.h"
#include "levelup/unlock_manager.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"
#include "ui/panel_widgets.h"

namespace {

using engine::Vec2;
using namespace hud_widgets;
using namespace panel_widgets;

// The level-up card, offsets from its centre (y down).
constexpr Vec2 LevelUpCard{460, 600};
// The badge is centred here, so at 96 high it covers -168 to -72 and leaves room above the caption
// at 10.
constexpr float BadgeY = -120;
constexpr float LevelUpBadgeSize = 96;
constexpr float RewardCaptionY = 10;
constexpr float LevelUpRewardY = 68;
constexpr Vec2 RewardBox{150, 44};
// Positions are centres: the double button, 74 high, covers 123 to 197 and the claim button, 60
// high, 214 to 274. That leaves a gap of 17 and stays inside the card's lower edge at 300.
constexpr float DoubleY = 160;
// The unlock card uses this size and ClaimButton too, so a change here moves the edges on both
// cards.
constexpr Vec2 DoubleButton{340, 74};
constexpr float ClaimY = 244;
constexpr Vec2 ClaimButton{240, 60};

// The unlock card.
constexpr Vec2 UnlockCard{460, 760};
// This card reaches from -380 to 380. The icon covers -285 to -115, just above the name at -88.
constexpr float LevelUpIconY = -200;
constexpr float LevelUpIconSize = 170;
constexpr float LevelUpNameY = -88;
constexpr float LevelUpLevelY = -54;
// The three gauges start at -6, 34 and 74, one step apart; the value row is centred at 122, below
// them.
constexpr float LevelUpGaugeTop = -6;
constexpr float LevelUpGaugeStep = 40;
constexpr float LevelUpGaugeWidth = 360;
constexpr float LevelUpValuesY = 122;
constexpr float ShareY = 180;
// With the shared button sizes the double button covers 213 to 287 and the claim button 300 to
// 360, 20 short of the card's edge.
constexpr float UnlockDoubleY = 250;
constexpr float UnlockClaimY = 330;

}  // namespace

LevelPlayerManager& BuildLevelUpPanel(engine::Engine& engine, engine::GameObject& managers) {
  // The frame comes first: the manager takes it in its constructor, and the widgets below are
  // placed in its content.
  DialogFrame& frame =
      BuildDialogFrame(engine, {.name = "Level Up", .size = LevelUpCard, .title = &ApplicationLanguage::Text_label_level_up});
  auto& panel = managers.AddComponent<LevelPlayerManager>(frame);
  engine::Transform& card = frame.content();
  panel.transform_hub = &frame.transform();
  panel.transform_board = &card;
  panel.label_level_up = frame.title();

  // The glow is 96 * 2.6, about 250 across, much wider than the badge, so it is kept from catching
  // pointer input meant for what lies around it.
  Picture(engine, card, "Halo", hud_art::Glow, frame.At({0, BadgeY}),
          {LevelUpBadgeSize * 2.6f, LevelUpBadgeSize * 2.6f}, Halo)
      .raycastTarget = false;
  engine::Image& badge = Picture(engine, card, "Level Badge", hud_art::LevelBadge, frame.At({0, BadgeY}),
                                 {LevelUpBadgeSize, LevelUpBadgeSize});
  panel.animation_rotation_level = &badge.transform();
  // The number is a child of the badge, so it grows, narrows and shrinks with it during the
  // turn-over. Its position is still given as an offset on the card, 2 below the badge's centre.
  panel.text_level = &Label(engine, badge.transform(), "Level", frame.At({0, BadgeY + 2}),
                            {LevelUpBadgeSize, LevelUpBadgeSize}, Bold(44, 3));

  panel.label_reward = &Label(engine, card, "Reward Caption", frame.At({0, RewardCaptionY}), {400, 36}, Bold(24), Caption);
  // The two amounts mirror each other: centres at -89 and 89, each 150 wide, leave 28 between
  // them.
  panel.reward_text_diamonds =
      &Amount(engine, card, "Diamonds", hud_art::Diamond, frame.At({-RewardBox.x / 2 - 14, LevelUpRewardY}), RewardBox);
  panel.reward_text_coins =
      &Amount(engine, card, "Coins", hud_art::Coin, frame.At({RewardBox.x / 2 + 14, LevelUpRewardY}), RewardBox);
  panel.reward_text_coins->color = Gold;

  engine::Button& twice = CaptionedButton(engine, card, "Double Reward", dialog_art::ButtonGreen, frame.At({0, DoubleY}),
                                          DoubleButton, panel.label_reward_double);
  twice.onClick.Add<&LevelPlayerManager::InteractDoubleReward>(&panel);
  panel.transform_double_reward = &twice.transform();
  // CaptionedButton fills this pointer with the caption it makes. The panel keeps no field for it
  // and its RefreshLanguage does not write it, so the text is given to frame.Localise.
  engine::Text* claim = nullptr;
  engine::Button& once =
      CaptionedButton(engine, card, "Claim", dialog_art::ButtonBlue, frame.At({0, ClaimY}), ClaimButton, claim);
  frame.Localise(*claim, ApplicationLanguage::Text_label_claim);
  once.onClick.Add<&LevelPlayerManager::InteractClose>(&panel);
  panel.transform_close_reward = &once.transform();

  frame.onRefreshLanguage.Add<&LevelPlayerManager::RefreshLanguage>(&panel);
  // A close request from the frame runs the same handler as the claim button, so dismissing the
  // panel pays the single reward and is ignored during the opening.
  frame.onCloseRequested.Add<&LevelPlayerManager::InteractClose>(&panel);
  return panel;
}

UnlockManager& BuildUnlockPanel(engine::Engine& engine, engine::GameObject& managers, const UnlockTables& tables) {
  DialogFrame& frame =
      BuildDialogFrame(engine, {.name = "Unlock", .size = UnlockCard, .title = &ApplicationLanguage::Text_label_unlocked});
  // The view lives on the frame's own object, unlike LevelPlayerManager, and receives the clicks
  // and frame events itself.
  auto& view = frame.gameObject().AddComponent<UIUnlockManager>();
  engine::Transform& card = frame.content();
  view.TransformUnlockHud_ = &card;
  view.LabelUnlocked_ = frame.title();

  Picture(engine, card, "Halo", hud_art::Glow, frame.At({0, LevelUpIconY}),
          {LevelUpIconSize * 1.6f, LevelUpIconSize * 1.6f}, Halo)
      .raycastTarget = false;
  // No art is set here; the view keeps the pointer to the image.
  view.image_icon =
      &Picture(engine, card, "Plane", nullptr, frame.At({0, LevelUpIconY}), {LevelUpIconSize, LevelUpIconSize});
  view.image_icon->raycastTarget = false;
  view.NameItem_ = &Label(engine, card, "Name", frame.At({0, LevelUpNameY}), {400, 40}, Bold(30), Gold);
  view.label_level = &Label(engine, card, "Level", frame.At({0, LevelUpLevelY}), {200, 28}, Bold(20), Caption);
  // Each Gauge call yields two things: the bar it returns and the label it is handed as its last
  // argument.
  view.ProcessBarSpeed_ =
      &Gauge(engine, card, "Speed", frame.At({0, LevelUpGaugeTop}), LevelUpGaugeWidth, view.LabelSpeed_);
  view.ProcessBarEarning_ = &Gauge(engine, card, "Earning", frame.At({0, LevelUpGaugeTop + LevelUpGaugeStep}),
                                   LevelUpGaugeWidth, view.LabelEarning_);
  view.ProcessBarDamage_ = &Gauge(engine, card, "Damage", frame.At({0, LevelUpGaugeTop + 2 * LevelUpGaugeStep}),
                                  LevelUpGaugeWidth, view.LabelDamage_);
  // Centres at -95 and 95 with a width of 170 leave 20 between the earning and damage values.
  view.label_earning_coin_value =
      &Amount(engine, card, "Earning Value", hud_art::Coin, frame.At({-95, LevelUpValuesY}), {170, 32}, 20);
  view.label_damage_value =
      &Label(engine, card, "Damage Value", frame.At({95, LevelUpValuesY}), {170, 32}, LeftStyle(20));
  view.label_value_share = &Amount(engine, card, "Reward", hud_art::Coin, frame.At({0, ShareY}), {180, 48}, 30);
  view.label_value_share->color = Gold;

  engine::Button& twice = CaptionedButton(engine, card, "Double Reward", dialog_art::ButtonGreen,
                                          frame.At({0, UnlockDoubleY}), DoubleButton, view.label_share);
  twice.onClick.Add<&UIUnlockManager::WatchAdsDoubleReward>(&view);
  engine::Text* claim = nullptr;
  engine::Button& once =
      CaptionedButton(engine, card, "Claim", dialog_art::ButtonBlue, frame.At({0, UnlockClaimY}), ClaimButton, claim);
  frame.Localise(*claim, ApplicationLanguage::Text_label_claim);
  once.onClick.Add<&UIUnlockManager::Close>(&view);

  // The manager needs the finished frame and view, so it is made last, and the view gets its
  // pointer back to it on the next line. Adding a handler that uses Manager_ does not change this
  // order, as long as nothing calls it before then.
  auto& unlock = managers.AddComponent<UnlockManager>(frame, view, tables);
  view.Manager_ = &unlock;
  frame.onRefreshLanguage.Add<&UIUnlockManager::RefreshLanguage>(&view);
  frame.onCloseRequested.Add<&UIUnlockManager::Close>(&view);
  return unlock;
}
