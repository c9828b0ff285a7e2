// The diamond shop, the Coca exchange and the equipment rows in the whole game scene, driven through
// the HUD's buttons and the house ads as a player would: what each pays, what it refuses, what it
// saves, and what the player is told.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "coca/coca_manager.h"
#include "coca/ui_coca_manager.h"
#include "combat/bullet_damage.h"
#include "combat/bullet_data_group.h"
#include "combat/earning_manager.h"
#include "combat/game_data.h"
#include "combat/pool_extension.h"
#include "diamonds/diamond_item_view.h"
#include "diamonds/diamond_manager.h"
#include "diamonds/ui_diamond_manager.h"
#include "engine/clock.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene/world_text.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "equipment/equipment_row_builder.h"
#include "equipment/ui_equipment_view.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"
#include "frame_seconds.h"
#include "services/house_ad_view.h"
#include "services/house_ads.h"
#include "shop/equipment_group_data.h"
#include "support/data_folder.h"
#include "support/test_folder.h"
#include "ui/dialog_frame.h"
#include "ui/hud_layout.h"
#include "ui/ui_game_manager.h"
#include "ui/ui_message_manager.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Taken from the HUD's own layout constants, so the taps still land on the plus buttons if the
// plates are moved.
constexpr engine::Vec2 DiamondsButton = hud_layout::DiamondPlate + engine::Vec2{hud_layout::CurrencyPlusOffset, 0};
constexpr engine::Vec2 CocaButton = hud_layout::CocaPlate + engine::Vec2{hud_layout::CurrencyPlusOffset, 0};

// A player at level 5 (every ability open but the highest) with the first game done.
void SeedCoinsSave(const fs::path& folder, const std::string& coins) {
  // A local, so the database is closed again before the session opens the same folder.
  engine::SqlitePreferences store(folder / "preferences.db");
  store.SetInt("PlayerLevel", 5);
  store.SetString("PlayerCoins", coins);
  store.SetInt("TutorialId-1", 1);  // TutorialEnums::TutorialId::HowToPlayGame
  store.SetInt("ItemStatic-0-1", 3);  // an earner, so that the profit line has something to show
}

// A headless game over a seeded save. The save has to be written before the session is built,
// because the session starts from it; the half second played afterwards lets the scene settle
// before the first tap.
class CurrencyPanels : public testing::Test {
 protected:
  // Text, because the save keeps coins as a string. The default pays for two and a half Coca at
  // 10000 coins each.
  explicit CurrencyPanels(const std::string& coins = "25000") {
    fs::create_directories(save_);
    SeedCoinsSave(save_, coins);
    RegisterSceneArt(presentation_.art());
    session_ = std::make_unique<GameSession>(settings_, ReadRunOptions(settings_));
    Play(0.5f);
  }

  engine::Engine& engine() { return session_->engine(); }
  // The cast relies on the headless session running on a fake clock. Frames do not move that
  // clock: only Advance does, so a test can separate the time a dialog has counted from the time
  // that has passed.
  engine::FakeClock& clock() { return static_cast<engine::FakeClock&>(engine::ClockOf(engine())); }
  void Play(float seconds) {
    // The half rounds to the nearest frame: 0.5 s is 30 frames, and a quotient that lands just
    // under a whole number does not lose its last one.
    for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds + 0.5f); ++frame) session_->Frame(FrameSeconds);
  }
  // Press and release go into separate frames, so the game sees a held pointer first and then a
  // click. The wait afterwards lets a dialog opened by the tap finish opening before the next one.
  void Tap(engine::Vec2 at) {
    engine::InputOf(engine()).Feed({engine::PointerPhase::Down, at});
    session_->Frame(FrameSeconds);
    engine::InputOf(engine()).Feed({engine::PointerPhase::Up, at});
    session_->Frame(FrameSeconds);
    Play(DialogFrame::OpenSeconds);
  }
  void Tap(const engine::Transform& button) { Tap(button.position()); }
  // The name must exist under the card, since the result of Find is used directly.
  void TapNamed(const engine::Transform& card, const char* name) { Tap(*card.Find(name)); }

  HouseAdView& AdView() { return *static_cast<HouseAds&>(engine::AdsOf(engine())).View(); }
  bool VideoShowing() { return AdView().IsPlaying(); }
  // Lets the video run to its end and closes it.
  void WatchVideo() {
    // Longer than the one-second video of the settings, so the button now closes a finished video;
    // pressed earlier, the same button skips it and nothing is paid.
    Play(1.2f);
    AdView().PressButton();
    Play(1.5f);  // the diamonds fly to their counter
  }
  std::string Message() {
    // Falls back to an empty text when no message has been built, so that a comparison fails
    // instead of the test crashing.
    const auto* messages = engine::FindObjectOfType<UIMessageManager>(engine(), true);
    return messages != nullptr && messages->Parts().MessageText_ != nullptr ? messages->Parts().MessageText_->text()
                                                                             : "";
  }
  // A missing key reads as -1, which tells "never saved" from a saved 0.
  int SavedInt(const char* key) { return engine::PreferencesOf(engine()).GetInt(key, -1); }
  std::string SavedText(const char* key) { return engine::PreferencesOf(engine()).GetString(key, ""); }

  // Members are built in this order and destroyed in reverse: the save path and the settings need
  // the folder, and the folder must outlast the session that has its database open.
  const engine::test_support::TestFolder folder_;
  const fs::path save_ = folder_.Path() / "save";
  // Videos are short and always available, and interstitials are off, so an ad on the screen can
  // only be the one the test asked for.
  const engine::Settings settings_{app::GameSettings(),
                                   {"--headless", "--save-dir", save_.string(), "--data-dir",
                                    engine::test_support::ShippedDataFolder().string(), "--ad-video-seconds", "1",
                                    "--ad-fill-rate", "100", "--interstitial-ads=off"}};
  // Before the session, whose texts it draws.
  Presentation presentation_{settings_};
  // A pointer, because the session can only be built in the constructor's body, after the save is
  // seeded.
  std::unique_ptr<GameSession> session_;
};

// ---- Coca exchange ----

class CocaExchange : public CurrencyPanels {
 protected:
  CocaManager& coca() { return *CocaManager::Instance; }
  const engine::Transform& card() { return *coca().view().TransformHud_; }
  std::string Amount() { return coca().view().IPValueExchange_->text(); }
  bool AmountIsBlue() { return coca().view().IPValueExchange_->color == UICocaManager::Affordable; }
};

// At 10000 coins a Coca, 25000 coins open the dialog on one whole Coca, while Max takes the
// fraction too: 25000 / 10000 = 2.5.
TEST_F(CocaExchange, MaxExchangesEveryCoinAtTheRateAndTheCountersFollow) {
  Tap(CocaButton);
  ASSERT_TRUE(coca().frame().IsOpen());
  EXPECT_EQ(Amount(), "1") << "25000 coins pay for one Coca";
  EXPECT_TRUE(AmountIsBlue());
  TapNamed(card(), "Max");
  EXPECT_EQ(Amount(), "2.5");
  EXPECT_EQ(coca().view().TextCoinPrice_->text(), "$25000");
  TapNamed(card(), "Exchange");
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 0.0);
  EXPECT_DOUBLE_EQ(PlayerData::Coca, 2.5);
  EXPECT_EQ(UIGameManager::Instance->TextCoca_->text(), "2") << "the HUD counts whole Coca";
  EXPECT_EQ(Amount(), "0") << "the amount starts again against the new balance";
  EXPECT_TRUE(coca().frame().IsOpen()) << "the dialog stays for another exchange";
  // The session object stays alive after Quit, as the saved text is read through its engine.
  session_->Quit();
  EXPECT_EQ(SavedText("PlayerCoins"), "0");
}

// The dialog opens on 1, so two taps on Plus ask for 3 Coca, or 30000 coins against the 25000
// held.
TEST_F(CocaExchange, AnAmountTheCoinsDoNotPayForIsRedAndRefusedWithTheReason) {
  Tap(CocaButton);
  TapNamed(card(), "Plus");
  TapNamed(card(), "Plus");
  EXPECT_EQ(Amount(), "3");
  EXPECT_FALSE(AmountIsBlue());
  TapNamed(card(), "Exchange");
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 25000.0);
  EXPECT_DOUBLE_EQ(PlayerData::Coca, 0.0);
  EXPECT_EQ(Message(), "Not enough coins!");
  // One tap more than needed: 3, 2, 1, 0, and the fourth must stay at 0 instead of going negative.
  for (int tap = 0; tap < 4; ++tap) TapNamed(card(), "Minus");
  EXPECT_EQ(Amount(), "0") << "minus stops at nothing";
  // Min means one Coca and not zero, which 25000 coins can pay for again.
  TapNamed(card(), "Min");
  EXPECT_EQ(Amount(), "1");
  EXPECT_TRUE(AmountIsBlue());
}

TEST_F(CocaExchange, FewerCoinsThanARateOpenOnNothingWhichExchangesNothing) {
  // One coin short of a whole Coca. Set before the tap, because the starting amount is chosen from
  // the balance when the dialog opens.
  PlayerData::Coins = 9999;
  Tap(CocaButton);
  EXPECT_EQ(Amount(), "0");
  EXPECT_TRUE(AmountIsBlue()) << "nothing costs nothing";
  TapNamed(card(), "Exchange");
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 9999.0);
  EXPECT_DOUBLE_EQ(PlayerData::Coca, 0.0);
}

// ---- Diamond shop ----

class DiamondShop : public CurrencyPanels {
 protected:
  DiamondManager& shop() { return *DiamondManager::Instance; }
  DiamondItemView& pack() { return *shop().view().ItemViewFree_; }
  std::string Caption() { return shop().view().TextNextTimeViewFree_->text(); }
  void TapPack() { TapNamed(pack().transform(), "Buy"); }
  // Opening the shop again works the wait out afresh from the saved stamp, which is how the
  // caption catches up with a clock that has jumped.
  void Reopen() {
    shop().DisableHud();
    Play(0.3f);
    Tap(DiamondsButton);
  }
};

TEST_F(DiamondShop, TheFreePackPaysAfterAWatchedVideoThenWaitsTwoMinutes) {
  Tap(DiamondsButton);
  ASSERT_TRUE(shop().frame().IsOpen());
  EXPECT_EQ(Caption(), "Watch now");
  EXPECT_EQ(pack().TextPrices_->text(), "Free");
  TapPack();
  ASSERT_TRUE(VideoShowing());
  EXPECT_EQ(PlayerData::Diamonds, 0) << "nothing before the video ends";
  WatchVideo();
  EXPECT_EQ(PlayerData::Diamonds, 5);
  // Read without quitting first: the diamonds are already in the store once they are paid.
  EXPECT_EQ(SavedInt("PlayerDiamonds"), 5);
  EXPECT_TRUE(pack().IsLocked);
  EXPECT_EQ(Caption(), "01:59") << "two minutes from the video's end, and a second ticked away while the diamonds flew";

  // The tap goes to the pack itself, so it is the lock that has to stop both the video and a
  // second payment.
  TapPack();
  EXPECT_FALSE(VideoShowing()) << "a locked pack shows no video";
  EXPECT_EQ(PlayerData::Diamonds, 5);

  // Away for 90 s: the wait is counted from the saved moment.
  clock().Advance(std::chrono::seconds(90));
  // 120 s of waiting less the 90 s away leaves 30. The frames played meanwhile take nothing off,
  // as they do not move the clock.
  Reopen();
  EXPECT_EQ(Caption(), "00:30");
  // The open dialog counts down once a second, and unlocks at the end.
  clock().Advance(std::chrono::seconds(31));
  // Two seconds more than the 30 on the caption, to leave room for the last tick. The clock stands
  // at 90 + 31 = 121 s after the stamp, so the saved moment agrees that the wait is over.
  Play(32.0f);
  EXPECT_FALSE(pack().IsLocked);
  EXPECT_EQ(Caption(), "Watch now");
  TapPack();
  EXPECT_TRUE(VideoShowing());
}

TEST_F(DiamondShop, ASkippedVideoPaysNothingAndKeepsThePackFree) {
  Tap(DiamondsButton);
  TapPack();
  ASSERT_TRUE(VideoShowing());
  // Only the short wait inside Tap has passed since the video began, so this press comes before
  // its end.
  AdView().PressButton();  // skip
  Play(0.5f);
  EXPECT_EQ(PlayerData::Diamonds, 0);
  EXPECT_FALSE(pack().IsLocked);
  EXPECT_EQ(Caption(), "Watch now");
}

// The clock goes back to 23:59:00, so a stamp of 00:00:30 lies 90 s in its future. The wait is
// then 90 + 120 = 210 s, shown as 03:30: it is neither cut to two minutes nor dropped.
TEST_F(DiamondShop, AClockSetBackCountsTheLongerWaitDown) {
  clock().Advance(std::chrono::seconds(-60));
  PlayerData::LastTimeWatchAdsForFreeDiamonds_ = "01/01/2025 00:00:30";  // ahead of the clock by 90 s
  Tap(DiamondsButton);
  EXPECT_EQ(Caption(), "03:30");
  EXPECT_TRUE(pack().IsLocked);
}

// ---- Equipment rows ----

class EquipmentRows : public CurrencyPanels {
 protected:
  // Enough coins that several upgrades in a row never fail for want of money.
  EquipmentRows() : CurrencyPanels("1000000") {}

  // A row as the shop's equipment panel takes it from its pool and fills it.
  UIEquipmentView& Row(EquipmentEnums::AbilityId id) {
    engine::GameObject* object = PoolExtension::GetPool(PoolEnums::PoolId::InteractEquipmentView, true);
    // EXPECT and not ASSERT, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_NE(object, nullptr);
    auto& row = *object->GetComponent<UIEquipmentView>();
    // The row has to know its ability before the refreshes can fill in that ability's level, price
    // and texts.
    row.InitUpgradeItems(id);
    row.RefreshUpgrade();
    row.RefreshUi();
    return row;
  }
  std::string ProfitLine() { return UIGameManager::Instance->TextProfitPerSec_->text(); }
  // The level-1 bullet's hit without a critical roll or spread.
  double PlainHit() {
    // A new script for each call, so hits measured before and after an upgrade get the same draws
    // and differ by the upgrade alone.
    engine::ScriptedRandom random({0.999f, 0.0f});
    const BulletsData& bullet = *GameData::Instance->BulletsData->GetBullets(1);
    return CalculateDamage(bullet, 0, random).damage;
  }
};

TEST_F(EquipmentRows, AnEarningsLevelRaisesTheProfitLineByItsPercentAndThePriceGrows) {
  UIEquipmentView& row = Row(EquipmentEnums::AbilityId::IncreaseEarnCoins);
  EXPECT_EQ(row.level_equipment->text(), "Lv. 0");
  EXPECT_EQ(row.price_upgrade_equipment->text(), "$500");
  EXPECT_EQ(row.description_equipment->text(), "Planes earn 0% more coins");
  const EarningManager& earnings = *EarningManager::Instance;
  // With no profit at all the 20 % check below would hold for any bonus, since 1.2 times 0 is 0;
  // the seeded plane prevents that.
  ASSERT_GT(earnings.RawProfitPerSec(), 0.0);
  EXPECT_DOUBLE_EQ(earnings.ProfitPerSec(), earnings.RawProfitPerSec());
  const std::string before = ProfitLine();
  for (int level = 0; level < 4; ++level) row.InteractUpgrade();  // 5 % a level: 20 %
  EXPECT_NEAR(earnings.ProfitPerSec(), earnings.RawProfitPerSec() * 1.2, 1e-9);
  EXPECT_NE(ProfitLine(), before);
  EXPECT_EQ(ProfitLine(), earnings.GetProfitPerSec() + "/sec");
  EXPECT_EQ(row.level_equipment->text(), "Lv. 4");
  EXPECT_EQ(row.description_equipment->text(), "Planes earn 20% more coins");
  // 2.2f widened to double is slightly more than 2.2, enough to fail the exact comparison of the
  // price if 2.2 were written here.
  const double growth = static_cast<double>(2.2f);  // the table's coefficient, in single precision
  EXPECT_DOUBLE_EQ(row.price_real_upgrade, 500 * std::pow(growth, 4));
  // The price keeps its fraction, 500 * 2.2^4 = 11712.8, and only the text is rounded to whole
  // coins.
  EXPECT_EQ(row.price_upgrade_equipment->text(), "$11713");
  // The four levels cost 500, 1100, 2420 and 5324, together about 9344, each charged at its
  // unrounded price.
  EXPECT_NEAR(PlayerData::Coins, 1000000.0 - 500 * (1 + growth + std::pow(growth, 2) + std::pow(growth, 3)), 1e-6);
  EXPECT_EQ(SavedInt("EquipmentUpgrade-1"), 4);
}

TEST_F(EquipmentRows, ADamageLevelRaisesEveryHitByItsPercent) {
  const double before = PlainHit();
  UIEquipmentView& row = Row(EquipmentEnums::AbilityId::IncreaseDamage);
  row.InteractUpgrade();
  EXPECT_FLOAT_EQ(Contains::EquipmentPercentIncreaseDamage, 0.1f);
  // The tolerance is a share of the hit, so it stays meaningful whatever damage the bullet table
  // gives.
  EXPECT_NEAR(PlainHit(), before * 1.1, before * 1e-6);
}

TEST_F(EquipmentRows, ARowThatCannotBeUpgradedLooksGreyedAndSaysWhy) {
  struct Case {
    EquipmentEnums::AbilityId id;
    // A plain function pointer: the lambdas capture nothing and change only the static player
    // data.
    void (*prepare)();
    const char* message;
  };
  const Case cases[] = {
      {EquipmentEnums::AbilityId::IncreaseCritRate, [] { PlayerData::Diamonds = 9; }, "Not enough diamonds!"},
      {EquipmentEnums::AbilityId::DiscountBuy, [] { PlayerData::Coca = 0; }, "Not enough Coca!"},
      {EquipmentEnums::AbilityId::IncreaseCritAmount, [] { PlayerData::Level = 4; }, "Reach level 5 to unlock this!"},
  };
  for (const Case& c : cases) {
    // Restored for each case, so that a level lowered by one case cannot hide the money reason
    // another one expects.
    PlayerData::Level = 5;
    c.prepare();
    // Taken after the case is prepared, because the row decides whether to grey its button while
    // it is refreshed.
    UIEquipmentView& row = Row(c.id);
    EXPECT_TRUE(row.interact_upgrade->greyed) << c.message;
    // Called directly, past the greyed button, so the row itself must refuse and give the reason.
    row.InteractUpgrade();
    EXPECT_EQ(row.level_upgrade, 0) << c.message;
    EXPECT_EQ(Message(), c.message);
  }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// The rows as the shop's equipment panel lists them, in a dialog of their own, drawn as the player
// sees them: each ability's picture, effect, level and price on its button, greyed where the
// player cannot pay (no diamonds, no Coca).
TEST_F(EquipmentRows, TheRowsDrawTheirPicturesTextsAndPrices) {
  DialogFrame& frame = BuildDialogFrame(engine(), {.name = "Equipment", .size = {460, 860}, .title = nullptr});
  // The frame opens and closes on behalf of a dialog; this one has nothing of its own to show or
  // hide.
  struct Closer final : IDialog {
    void EnableHud() override {}
    void DisableHud() override {}
  } owner;
  const int count = GameData::Instance->EquipmentData->GetSize();
  for (int index = 0; index < count; ++index) {
    UIEquipmentView& row = Row(GameData::Instance->EquipmentData->GetData(index)->AbilityId);
    row.transform().SetParent(&frame.content(), false);
    // Spreads the rows evenly about the middle of the content: five rows would lie at -2, -1, 0, 1
    // and 2 steps.
    row.transform().SetLocalPosition({0, (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * equipment_row::RowStep});
    EXPECT_FALSE(row.icon_equipment->art.IsEmpty()) << index;
    EXPECT_FALSE(row.icon_currency->art.IsEmpty()) << index;
    // The save holds coins but no diamonds or Coca, so only coin rows can be paid. A row locked by
    // level is greyed as well, so this also needs every ability still locked at level 5 to cost
    // another currency.
    EXPECT_EQ(row.interact_upgrade->greyed, row.currency_id != CurrencyEnums::CurrencyId::Cash) << index;
  }
  frame.Open(owner);
  Play(0.5f);
  // Nothing is compared with a stored picture; the rows, art and texts only have to go through the
  // real drawing.
  presentation_.Draw(engine());
  // Closed while the owner still exists: the owner is a local, but the frame was built into the
  // session's engine.
  frame.Close(owner);
}

}  // namespace
}  // namespace app
