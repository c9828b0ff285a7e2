#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/payload.h"
#include "engine/routine_handle.h"
#include "engine/subscription.h"
#include "engine/vec2.h"
#include "foundation/audio_enums.h"
#include "foundation/singleton.h"
#include "ui/hud_panel.h"

namespace engine {
class Button;
class Image;
class Routine;
class Text;
class Transform;
class WorldText;
}  // namespace engine
class HudGlow;
class HudIconAnimation;
class ItemNodeGroupData;
class ItemNodeImage;

// The tables the HUD reads, shared read-only assets that must outlive it. Any left empty makes the
// tap box keep its last price and icon.
struct HudTables {
  const ItemNodeGroupData* ItemNodes = nullptr;  // prices of the plane levels
  const ItemNodeImage* ItemImages = nullptr;     // plane icons of the tap box
};

// How one panel button shows whether it can be used: greyed with a "soon" badge while its panel is
// not in the scene (a tap then says the panel is coming), and a lock badge with the level while the
// player is below the panel's gate.
struct HudPanelButton {
  engine::Button* button = nullptr;
  engine::Transform* soon_badge = nullptr;
  engine::Transform* lock_badge = nullptr;
  engine::Text* lock_level = nullptr;       // the level the gate needs
  engine::Text* label = nullptr;            // the caption under the icon
  const std::string* label_text = nullptr;  // its localised text, rewritten on a language change
};

// The always-visible layer over the board: the coin, diamond and Coca counters, player level and
// experience bar, profit per second, the tap box that buys the current plane, the buttons that open
// every panel, the new-wave and game-over banners, and the markers and effects of running boosts and
// finished missions. Other features ask it where its anchors are (world positions that coins,
// diamonds and experience fly to, and that the tutorial points at), and it drops a random reward box
// on the board every 12 seconds while the board has room, the guided first game's room for the boxes
// it asks the player to buy left aside.
//
// Every scene reference below may be missing; the updates that need one skip it. Managers of other
// features that are not in the scene are skipped too: no board means no purchase and no reward box,
// no earnings means the profit line keeps its text, no balance tables (GameData) means no equipment
// discount, no sound means silence.
class UIGameManager final : public Singleton<UIGameManager> {
 public:
  static constexpr float RewardBoxSeconds = 12.0f;  // s between two reward boxes
  // The text of the toast a tap on the button of a panel not in the game yet shows.
  static constexpr std::string_view ComingSoonKey = "Text_label_coming_soon";

  explicit UIGameManager(HudTables tables = {});

  // Scene data: the HUD's objects.
  engine::Text* TextDiamonds_ = nullptr;
  engine::Transform* transform_diamonds = nullptr;  // the diamond icon, shaken on arrivals
  engine::Text* TextCoca_ = nullptr;
  engine::Text* TextLevel_ = nullptr;              // its position is the experience anchor
  engine::WorldText* TextCoins_ = nullptr;         // its position is the coin anchor
  engine::WorldText* TextProfitPerSec_ = nullptr;
  engine::Transform* transform_box = nullptr;      // the tap box, shaken on each tap
  engine::Image* LevelProcess_ = nullptr;          // experience bar, filled 0..1
  engine::Transform* TransformHubDiamonds_ = nullptr;  // "Hub" is the HUD: the diamond counter's anchor
  engine::Transform* TransformHubCoca_ = nullptr;      // and the Coca counter's
  engine::Text* TextExp_ = nullptr;
  engine::Transform* FxMissionAura_ = nullptr;     // mission markers
  engine::Transform* icon_new_mission = nullptr;
  HudGlow* FxMultiCoins = nullptr;                 // more-cash effect
  HudGlow* FxSpeedUp = nullptr;
  HudGlow* FxX5Coins = nullptr;                    // multiplied-reward effect
  engine::Transform* transform_icon_lucky_wheel = nullptr;
  HudIconAnimation* animation_control_icon_lucky_wheel = nullptr;
  std::string animation_clip_icon_lucky_wheel;
  engine::Transform* transform_speed_up_button = nullptr;  // tutorial pointer anchors
  engine::Transform* transform_equipments_button = nullptr;
  engine::Transform* transform_shop_button = nullptr;
  engine::Transform* transform_notice_equipments = nullptr;
  engine::Transform* transform_notice_shop = nullptr;
  engine::Text* item_price_buy = nullptr;          // price of the tap-box plane
  engine::Image* item_icon = nullptr;              // its plane; its position is the tap-box anchor
  engine::Transform* transform_game_over = nullptr;
  engine::Text* text_game_over = nullptr;
  engine::Text* text_description_game_over = nullptr;
  engine::Transform* transform_new_wave = nullptr;
  engine::Text* text_new_wave = nullptr;
  engine::Text* text_description_tips_game = nullptr;
  engine::Image* image_reward_timer = nullptr;     // fills up as the next reward box comes
  PerHudPanel<HudPanelButton> panel_buttons{};

  // State, read by the board and the tests.
  double CoinDisplay_ = 0.0;
  float CurrentProcessTimeGetReward_ = RewardBoxSeconds;  // s to the next reward box
  float MaxTimeGetReward_ = RewardBoxSeconds;
  bool IsReady_ = false;
  bool IsInteractReady_ = true;  // panel buttons work only while true
  engine::Vec2 position_box{};   // where the tap effect spawns, world units
  bool is_max_time_touch = false;  // the timer ran out while the board had no free slot
  double price = 0.0;  // the tap-box price, at price_unit
  int price_unit = 0;
  double price_data = 0.0;  // the base price of the tap-box level
  int price_unit_data = 0;
  float price_buy_coefficient = 1.0f;  // price factor per purchase
  double discount_prices = 0.0;        // fraction off from equipment
  int number_buy_times = 0;
  int level_buying = 0;  // plane level sold by the tap box, 0 until set

  void Start() override;

  // Panel wiring: what opens the panel, and whether its button counts it as in the scene. An empty
  // opener takes the panel out again.
  void SetPanelOpener(HudPanel panel, std::function<void()> opener);
  bool HasPanel(HudPanel panel) const;
  // Whether a mission waits to be claimed (MissionManager::IsHaveMissionCompleted, filled by the
  // missions' set-up); the mission button's badge and aura follow it. Empty reads as none.
  std::function<bool()> IsHaveMissionCompleted;

  // Display updates; IsAnimation is accepted for callers and ignored: counters change at once.
  void UpdateTextCoins(bool IsAnimation);
  void UpdateTextCoca(bool IsAnimation);
  void UpdateTextDiamonds(bool IsAnimation);
  // The level number, and the level badges of the gated buttons.
  void UpdateTextLevel();
  // "MAX" with a full bar at the top level, else "exp/need" with the bar tweened there in 0.2 s.
  void UpdateTextExp();
  void UpdateTextProfitPerSec();

  // Effects and markers.
  void SetStateFxSpeedUp(bool state);
  void SetStateMoreCash(bool state);
  void SetStateFxXCoins(bool state);
  void SetStateNoticeShop(bool state);
  void SetStateNoticeEquipments(bool state);
  void EnableLuckyWheel();
  void DisableLuckyWheel();
  // Shake the scale for 0.1 s after finishing the running tweens.
  void FxShakeBox();
  void FxShakeDiamonds();

  // Anchors, world positions read when asked (the origin for a missing object); "Hub" is the HUD.
  engine::Vec2 GetPositionShopButton() const;
  engine::Vec2 GetPositionEquipmentsButton() const;
  engine::Vec2 GetPositionSpeedUpButton() const;
  engine::Vec2 GetPositionHubDiamonds() const;
  engine::Vec2 GetPositionHubCoca() const;
  engine::Vec2 GetPositionHubExp() const;
  engine::Vec2 GetPositionHubCoins() const;
  engine::Vec2 GetPositionTouchBox() const;

  // Banners: each starts a routine of the HUD's own and returns its handle, which the board waits
  // for; the wait ends early when the HUD goes. The new-wave title shows for 2.2 s, the game-over
  // title with its description and a tip for 4.1 s and a frame in all. A null handle when the HUD
  // is inactive.
  engine::RoutineHandle EnableNewWave(std::string value);
  engine::RoutineHandle EnableGameOver(std::string value, std::string description);

  // The tap box: sells plane level `level` (0 counts as 1) at its current price.
  void InitDataBuy(int level);
  // Recomputes the price from the base price, the equipment discount and the purchases so far.
  void RefreshPriceBuy();
  // Writes the price on the box.
  void UpdatePriceBuy();
  // A tap on the box: pays the price and drops a box with the plane when the board has room.
  void InteractBuyItems();
  void OnBuyCompleted();
  void OnIncreaseNumberTimeBuy();

  // Reward boxes: the per-frame timer, the drop, and the board's note that a slot may be free again.
  void OnUpdateTime();
  bool GetRewardCraft();
  void RefreshRandomRewardCondition();

  // Panel buttons; each does nothing while IsInteractReady_ is false.
  void OpenShop();
  void OpenKittyShop();
  void OpenUpgradeShop();
  void OpenSpeedUp();
  void OpenTradeCoca();
  void OpenDiamondsShop();
  void OpenWheelLucky();
  void OpenSettings();
  void OpenMission();
  void InteractMoreCash();
  void InteractBoostShop();
  void OpenRewardProgram();
  void InteractFoodShop();
  void InteractLeaderBoard();

 private:
  void InitParameter();
  engine::Routine NewWaveBanner(std::string value);
  engine::Routine GameOverBanner(std::string value, std::string description);
  // Subscribes the eight action handlers.
  void RegisterActions();
  void HandleOnUpdateTime() { OnUpdateTime(); }
  void HandleOnRefreshCoins(const engine::Payload&) { UpdateTextCoins(false); }
  void HandleOnRefreshCoca(const engine::Payload&) { UpdateTextCoca(false); }
  void HandleOnRefreshDiamonds(const engine::Payload&) { UpdateTextDiamonds(false); }
  void HandleStateInteractUi(const engine::Payload& payload) { IsInteractReady_ = payload.AsBool(IsInteractReady_); }
  void HandleStateRefreshLanguage(const engine::Payload&);
  void HandleStateMissionComplete(const engine::Payload&) { RefreshMissionMarkers(); }
  void HandleSpeedUp(const engine::Payload& payload) { SetStateFxSpeedUp(payload.AsBool()); }
  void HandleMoreCash(const engine::Payload& payload) { SetStateMoreCash(payload.AsBool()); }

  void RefreshMissionMarkers();
  // Availability, gates and captions of the panel buttons.
  void RefreshPanelButtons();
  void RefreshRewardTimer();
  // The sound, then the panel's opener when the panel is in the scene and its gate open; false when
  // the press was ignored, the panel is not there yet (a toast says it is coming) or the gate stopped it.
  bool OpenPanel(HudPanel panel);
  // What the HUD asks of the board, the earnings and the sound service, each skipped when its
  // manager is not in the scene.
  bool IsBoardInScene() const;
  // False without a board.
  bool BoardHasFreeSlot() const;
  int BoardFreeSlots() const;
  // A shop box with a plane of that level lands in a free slot.
  void DropShopBox(int level) const;
  // A random reward box lands in a free slot.
  void DropRewardBox() const;
  // The earnings' profit per second as text into `text`; false without them.
  bool ProfitPerSecText(std::string& text) const;
  // The DiscountBuy equipment's percent off (its UpgradeValue times its level); 0 without the tables.
  float DiscountBuyPercents() const;
  void PlaySound(AudioEnums::SoundId sound) const;
  void ShakeScale(engine::Transform* target);

  HudTables Tables_;
  PerHudPanel<std::function<void()>> PanelOpeners_{};
  std::string ProfitValue_;  // the earnings' text, then the profit line built around it
  std::string ProfitText_;
  // Last, so that the listeners go before anything they read.
  std::vector<engine::Subscription> Listeners_;
};
