/*
 * Assembles the floating bonus and its video offer and wires both to one BonusManager. The balloon
 * is built first under a moving parent, then the dialog frame, because the manager's constructor
 * takes the frame and its fields point at the finished parts. Button and frame events are
 * connected last, once there is a manager to receive them. The manager sits on the object passed
 * in, not on the balloon, so hiding the balloon leaves it in place.
 */
#include "boosts/bonus/bonus_builder.h"

#include "boosts/bonus/bonus_manager.h"
#include "boosts/boost_widgets.h"
#include "boosts/boosts_art.h"
#include "combat/fx_moving.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/hud_widgets.h"
#include "ui/panel_widgets.h"

namespace {

using engine::Vec2;

// The drift over the field, above the board and under the top strip (world units).
constexpr float DriftHalfWidth = 3.6f;
// The path is level: both ends share this height, from x -3.6 to 3.6, and only the sway leaves it.
constexpr float DriftY = 5.6f;
constexpr float DriftSway = 0.9f;  // up or down at each turn
constexpr Vec2 BalloonSize{1.5f, 2.0f};
// The icons take the next two orders, 36 and 37, so the reward shows over the balloon and the
// currency over the reward.
constexpr int BalloonOrder = 35;  // over the planes, the enemies and their effects

// The offer's card (offsets from its centre, y down).
constexpr Vec2 BonusCard{420, 400};
// The card is 400 high, so y runs from -200 to 200 around its centre; the watch button at 105 with
// height 80 ends at 145, inside the lower edge.
constexpr float BonusRewardY = -60;
constexpr float BonusDescriptionY = 20;
constexpr float BonusWatchY = 105;
constexpr Vec2 WatchSize{280, 80};

// The position is local to parent, so the sprite follows whatever moves the parent. The new object
// belongs to the scene and the caller just gets a reference to its sprite.
engine::SpriteRenderer& ChildSprite(engine::Engine& engine, engine::Transform& parent, const char* name, Vec2 at,
                                    Vec2 size, int order) {
  engine::GameObject& object = engine::CreateObject(engine, name, &parent);
  object.transform().SetLocalPosition(at);
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

}  // namespace

BonusManager& BuildBonus(engine::Engine& engine, engine::GameObject& managers, const BonusData& table) {
  engine::GameObject& mover = engine::CreateObject(engine, "Bonus");
  auto& drift = mover.AddComponent<FxMoving>();
  // Start and end are mirror images around x 0, so the crossing is centred on the field.
  drift.PositionStart_ = {-DriftHalfWidth, DriftY, 0.0f};
  drift.PositionEnd_ = {DriftHalfWidth, DriftY, 0.0f};
  drift.OffsetRandomUp_ = {0.0f, DriftSway, 0.0f};
  drift.OffsetRandomDown_ = {0.0f, DriftSway, 0.0f};
  engine::SpriteRenderer& balloon =
      ChildSprite(engine, mover.transform(), "Balloon", {0, 0}, BalloonSize, BalloonOrder);
  balloon.art.Set(boosts_art::Balloon);
  // Parented to the balloon, not to the mover, so both icons follow any change the manager makes
  // to the balloon's transform.
  engine::SpriteRenderer& reward =
      ChildSprite(engine, balloon.transform(), "Reward", {0.0f, 0.28f}, {0.85f, 0.85f}, BalloonOrder + 1);
  engine::SpriteRenderer& currency =
      ChildSprite(engine, balloon.transform(), "Currency", {0.42f, -0.2f}, {0.5f, 0.5f}, BalloonOrder + 2);
  // Switching off the mover hides the balloon and its icons together, as they are all below it. It
  // has to be switched on again before the bonus can be seen.
  mover.SetActive(false);

  DialogFrame& frame = BuildDialogFrame(
      engine, {.name = "Bonus", .size = BonusCard, .title = &ApplicationLanguage::Text_label_bonus_reward});
  engine::Transform& card = frame.content();
  auto& manager = managers.AddComponent<BonusManager>(frame, table);
  // From here the manager gets plain pointers to parts owned by the scene, so those parts must
  // live as long as it uses them.
  manager.transform_hub_reward = &card;
  manager.label_bonus_reward = frame.title();
  manager.fx_moving_bonus = &drift;
  manager.transform_bonus_coins = &balloon.transform();
  manager.icon_reward = &reward;
  manager.icon_currency = &currency;
  // Built without art, as the picture depends on the bonus being offered.
  manager.icon_currency_ui =
      &hud_widgets::Picture(engine, card, "Currency", nullptr, frame.At({-80, BonusRewardY}), {64, 64});
  manager.label_value_get = &hud_widgets::Label(engine, card, "Amount", frame.At({30, BonusRewardY}), {200, 60},
                                                hud_widgets::Bold(36), panel_widgets::Gold);
  manager.description_watch_ads =
      &boost_widgets::Line(engine, card, "Watch To Get", frame.At({0, BonusDescriptionY}), 22);
  const boost_widgets::PriceButton watch = boost_widgets::BuildPriceButton(
      engine, card, "Watch", dialog_art::ButtonGreen, boosts_art::Video, frame.At({0, BonusWatchY}), WatchSize);
  // The listener keeps the manager's address, as do the two on the frame below, so the manager
  // must still exist when they fire.
  watch.button->onClick.Add<&BonusManager::InteractWatchAdsForReward>(&manager);
  frame.Localise(*watch.label, ApplicationLanguage::Text_label_watch_now);

  frame.onRefreshLanguage.Add<&BonusManager::RefreshLanguage>(&manager);
  frame.onCloseRequested.Add<&BonusManager::InteractClose>(&manager);
  return manager;
}
