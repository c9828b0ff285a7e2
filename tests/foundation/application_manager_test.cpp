/*
 * Checks the central game component: start-up configuration, payments, alerts, the rating prompt,
 * panels, pausing, the periodic release of assets and level-ups. The fixture feeds it small tables
 * whose answers are easy to predict and records the coin and Coca refreshes it posts. Balances,
 * configuration, texts and some events are static, so a test sets the values it relies on and
 * removes handlers that refer to its own locals. The order in SetUp counts: saved state first,
 * then the component, because start-up already works from the player's level.
 */
#include "engine/time.h"
#include "foundation/application_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/application_language.h"
#include "foundation/contains.h"
#include "foundation/dialog.h"
#include "foundation/game_config.h"
#include "foundation/message_manager_interface.h"
#include "foundation/mission_event_dispatcher.h"
#include "foundation/player_data.h"
#include "foundation/unit.h"
#include "test_engine.h"

namespace {

using CurrencyId = CurrencyEnums::CurrencyId;

// Five levels; leaving level n takes 100 n experience.
struct FiveLevels final : ILevelTable {
  // Makes the expected experience easy to work out: 100 at level 1, 300 at level 3. GetMaxLevel is
  // the limit that LevelUp stops at.
  int GetExpWithLevel(int level) const override { return 100 * level; }
  int GetMaxLevel() const override { return 5; }
};

// Always the level above the highest unlocked one.
struct NextLevelDraw final : IRandomItemLevel {
  // Serves as both the reward and the tap box table. With level 1 unlocked it gives 2, which
  // differs from the 1 that the manager gives without a table.
  int GetRandomItemLevel(int lastLevelUnlocked) const override { return lastLevelUnlocked + 1; }
};

// Icons for diamonds and the speed-up only.
struct TwoRewardIcons final : IRewardIconTable {
  std::string_view GetIcon(RewardEnums::RewardId id) const override {
    switch (id) {
      case RewardEnums::RewardId::Diamonds:
        return "diamond_icon";
      case RewardEnums::RewardId::SpeedUp:
        return "speed_icon";
      default:
        return {};
    }
  }
};

// A message manager that writes down what it was asked to show.
class RecordingMessages final : public engine::Component, public IMessageManager {
 public:
  void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
  // The once-per-start limit of the rating prompt hangs on this answer: the manager can ask again
  // as soon as a test sets the flag back to false.
  bool IsRateAsked() const override { return rateAsked; }
  void AskRate(std::string_view description, std::string_view buttonLabel) override {
    rateAsked = true;
    rateTexts = {std::string(description), std::string(buttonLabel)};
  }

  std::vector<std::string> shown;
  bool rateAsked = false;
  std::vector<std::string> rateTexts;
};

// A panel that counts how often it was closed.
class CountingDialog final : public engine::Component, public IDialog {
 public:
  void DisableHud() override { ++closed; }
  void EnableHud() override {}
  int closed = 0;
};

class ApplicationManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    PlayerData::Load();
    manager =
        &CreateManager({.LevelData_ = &levels, .Unit_ = &units, .RandomReward_ = &draw, .RandomTouchBox_ = &draw});
    // Set by hand because no language component is created here. The texts differ from one
    // another, so a recorded message tells which alert was raised.
    ApplicationLanguage::Text_description_require_level = "Reach level {0}!";
    ApplicationLanguage::Text_description_no_more_park = "No room";
    ApplicationLanguage::Text_description_not_enough_diamonds = "Few diamonds";
    ApplicationLanguage::Text_description_not_enough_coca = "Little Coca";
    ApplicationLanguage::Text_description_not_enough_cash = "Few coins";
    ApplicationLanguage::Text_description_locked = "Locked";
    ApplicationLanguage::Text_description_rate_me = "Rate us?";
    ApplicationLanguage::Text_label_rate_now = "Rate now";
    actions.RegisterEvent(ActionEnums::ActionID::RefreshUICoca, this,
                          [this](const engine::Payload&) { posted.push_back("coca"); });
    actions.RegisterEvent(ActionEnums::ActionID::RefreshUICoins, this,
                          [this](const engine::Payload&) { posted.push_back("coins"); });
  }

  ApplicationManager& CreateManager(ApplicationTables tables) {
    return engine::CreateObject(test.engine, "application").AddComponent<ApplicationManager>(tables);
  }
  RecordingMessages& CreateMessages() {
    return engine::CreateObject(test.engine, "messages").AddComponent<RecordingMessages>();
  }

  TestEngine test;
  FiveLevels levels;
  NextLevelDraw draw;
  Unit units = Unit::FromJsonText(R"({"UnitProperties": [{"Id": 1, "Extension": "K"}]})", "test units");
  // Made in the member initializers, so it already exists when SetUp creates the manager. test
  // stands first because this line uses its engine.
  ActionEventDispatcher& actions = engine::CreateObject(test.engine, "actions").AddComponent<ActionEventDispatcher>();
  ApplicationManager* manager = nullptr;  // created once the saved state is loaded
  std::vector<std::string> posted;
};

TEST_F(ApplicationManagerTest, StartUpAppliesTheConfigurationAndTheLevelsExperience) {
  EXPECT_EQ(ApplicationManager::Instance, manager);
  EXPECT_EQ(GameConfig::MaxLevel_, 5);
  EXPECT_EQ(GameConfig::MaxNumberBaseActiveForEarning_, 15);
  EXPECT_EQ(Contains::ExpNeedReach, 100);
  EXPECT_EQ(engine::TimeOf(test.engine).targetFrameRate, 60);
  EXPECT_FALSE(ApplicationManager::IsGameReady);
  Contains::SetIsBatteryOn(true);
  // Applies the configuration a second time, now with the battery setting on, which halves the
  // frame rate from 60 to 30.
  manager->InitConfig();
  EXPECT_EQ(engine::TimeOf(test.engine).targetFrameRate, 30) << "battery saver";
  EXPECT_EQ(manager->AppendFromCashUnit(2.5, 1), "$2K");
  EXPECT_EQ(manager->GetRandomItemReward(), 2);
}

TEST(ApplicationManagerWithoutTables, SkipsWhatNeedsATableWithALogLine) {
  TestEngine test;
  PlayerData::Load();
  // Capturing starts before the component exists, because the missing level table is already
  // reported while it is created.
  const engine::LogCapture log;
  ApplicationManager* manager = &engine::CreateObject(test.engine, "application").AddComponent<ApplicationManager>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no level table"));
  EXPECT_EQ(manager->GetRandomItemReward(), 1);
  EXPECT_EQ(manager->GetRandomItemTouchBox(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no tap box table"));
  const int level = PlayerData::Level;
  manager->LevelUp();
  EXPECT_EQ(PlayerData::Level, level);
  EXPECT_EQ(manager->AppendFromUnit(7.0, 2), "7") << "no suffix table, no suffix";
  EXPECT_EQ(manager->GetIconReward(RewardEnums::RewardId::Diamonds), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no reward icon table"));
  EXPECT_FALSE(manager->OpenUrlStore());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No way to open pages"));
}

TEST(ApplicationManagerPages, RewardIconsComeFromTheTableAndTheStorePageFromItsOpener) {
  TestEngine test;
  PlayerData::Load();
  const TwoRewardIcons icons;
  ApplicationManager& application =
      engine::CreateObject(test.engine, "application")
          .AddComponent<ApplicationManager>(ApplicationTables{.RewardIcon_ = &icons});
  EXPECT_EQ(application.GetIconReward(RewardEnums::RewardId::Diamonds), "diamond_icon");
  EXPECT_EQ(application.GetIconReward(RewardEnums::RewardId::SpeedUp), "speed_icon");
  EXPECT_EQ(application.GetIconReward(RewardEnums::RewardId::Box), "") << "no row: no image";

  std::vector<std::string> opened;
  // The manager hands the stored address to this callback to have the page opened. Asking twice
  // must call it twice.
  application.SetStorePage("https://store.example/game", [&opened](std::string_view url) {
    opened.emplace_back(url);
    return url.starts_with("https://");
  });
  EXPECT_TRUE(application.OpenUrlStore());
  EXPECT_TRUE(application.OpenUrlStore());
  EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/game", "https://store.example/game"}));
}

TEST_F(ApplicationManagerTest, PaysOnlyWhatThePlayerCanAfford) {
  // One unit is a factor of 1000, so 250 at unit 1 is 250000 at unit 0. Paying 1500 at unit 0
  // leaves 248500 at unit 0, and a price of 250.001 at unit 1 is one coin too much. Diamonds have
  // no unit and are counted whole, so 3.7 costs 3. A negative price is refused, as subtracting it
  // would add diamonds. Paying with Coca posts a refresh, paying with cash does not.
  struct Case {
    const char* name;
    CurrencyId id;
    double value;
    int unit;
    bool paid;
    double coinsAfter;
    int coinUnitAfter;
    double cocaAfter;
    int diamondsAfter;
    std::vector<std::string> posted;
  };
  // Each case starts from 250 coins at unit 1, 40 Coca and 10 diamonds.
  const Case cases[] = {
      {"cash, the whole balance", CurrencyId::Cash, 250.0, 1, true, 0.0, 0, 40.0, 10, {}},
      {"cash, one unit above the balance", CurrencyId::Cash, 250.001, 1, false, 250.0, 1, 40.0, 10, {}},
      {"cash at a higher unit", CurrencyId::Cash, 1.0, 2, false, 250.0, 1, 40.0, 10, {}},
      {"cash across units", CurrencyId::Cash, 1500.0, 0, true, 248500.0, 0, 40.0, 10, {}},
      {"coca", CurrencyId::Coca, 15.0, 0, true, 250.0, 1, 25.0, 10, {"coca"}},
      {"coca, too much", CurrencyId::Coca, 41.0, 0, false, 250.0, 1, 40.0, 10, {}},
      {"diamonds truncate the price", CurrencyId::Diamonds, 3.7, 0, true, 250.0, 1, 40.0, 7, {}},
      {"diamonds ignore the unit", CurrencyId::Diamonds, 10.0, 4, true, 250.0, 1, 40.0, 0, {}},
      {"diamonds, too many", CurrencyId::Diamonds, 11.0, 0, false, 250.0, 1, 40.0, 10, {}},
      {"diamonds, a negative price", CurrencyId::Diamonds, -5.0, 0, false, 250.0, 1, 40.0, 10, {}},
      {"ads", CurrencyId::Ads, 1e9, 9, true, 250.0, 1, 40.0, 10, {}},
      {"lock", CurrencyId::Lock, 0.0, 0, false, 250.0, 1, 40.0, 10, {}},
  };
  for (const Case& c : cases) {
    // The saved copies are set along with the live balances, so that no case inherits what the one
    // before it saved.
    PlayerData::Coins = PlayerData::LastCoinSaved_ = 250.0;
    PlayerData::CoinUnit = PlayerData::LastCoinUnitSaved_ = 1;
    PlayerData::Coca = PlayerData::LastCocaSaved_ = 40.0;
    PlayerData::CocaUnit = PlayerData::LastCocaUnitSaved_ = 0;
    PlayerData::Diamonds = 10;
    // With the store emptied, a key found after the call can only have been written by this
    // payment.
    test.store->DeleteAll();
    posted.clear();
    EXPECT_EQ(manager->IsMinusCurrency(c.value, c.unit, c.id), c.paid) << c.name;
    EXPECT_DOUBLE_EQ(PlayerData::Coins, c.coinsAfter) << c.name;
    EXPECT_EQ(PlayerData::CoinUnit, c.coinUnitAfter) << c.name;
    EXPECT_DOUBLE_EQ(PlayerData::Coca, c.cocaAfter) << c.name;
    EXPECT_EQ(PlayerData::Diamonds, c.diamondsAfter) << c.name;
    EXPECT_EQ(posted, c.posted) << c.name;
    // One of the three keys is enough, since a case pays in a single currency. An ad counts as
    // paid but takes nothing from a balance, so it writes nothing.
    const bool saved = test.store->HasKey("PlayerCoinsUnit") || test.store->HasKey("PlayerCoca") ||
                       test.store->HasKey("PlayerDiamonds");
    EXPECT_EQ(saved, c.paid && c.id != CurrencyId::Ads) << c.name << ": a payment is saved at once";
  }
}

TEST_F(ApplicationManagerTest, ACurrencyOutsideTheTableIsAnError) {
  try {
    // The cast gets a number that names no currency past the compiler, so the manager has to
    // refuse it at run time. Lock, by contrast, is a real id that simply cannot be paid.
    manager->IsMinusCurrency(1.0, 0, static_cast<CurrencyId>(5));
    FAIL() << "expected std::out_of_range";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("id"), std::string::npos);
  }
}

TEST_F(ApplicationManagerTest, OnePanelIsOpenAtATime) {
  CountingDialog& a = engine::CreateObject(test.engine, "a").AddComponent<CountingDialog>();
  CountingDialog& b = engine::CreateObject(test.engine, "b").AddComponent<CountingDialog>();
  manager->SetDialog(&a);
  EXPECT_EQ(manager->OpenDialog(), &a);
  EXPECT_TRUE(manager->IsDialogEnable);
  manager->SetDialog(&b);
  EXPECT_EQ(a.closed, 1) << "opening B closes A first";
  EXPECT_EQ(manager->OpenDialog(), &b);

  manager->UnSetDialog(&a);
  EXPECT_FALSE(manager->IsDialogEnable);
  EXPECT_EQ(manager->OpenDialog(), &b) << "only the registered panel unregisters itself";
  manager->UnSetDialog(&b);
  EXPECT_EQ(manager->OpenDialog(), nullptr);
}

TEST_F(ApplicationManagerTest, APanelDestroyedWhileOpenIsNotClosedAgain) {
  CountingDialog& gone = engine::CreateObject(test.engine, "gone").AddComponent<CountingDialog>();
  CountingDialog& next = engine::CreateObject(test.engine, "next").AddComponent<CountingDialog>();
  manager->SetDialog(&gone);
  // After the step the panel is gone, so the manager must have dropped its pointer by then.
  engine::Destroy(gone.gameObject());
  engine::Step(test.engine, 0.1f);
  EXPECT_EQ(manager->OpenDialog(), nullptr);
  manager->SetDialog(&next);  // would call the destroyed panel's DisableHud
  EXPECT_EQ(manager->OpenDialog(), &next);
}

TEST_F(ApplicationManagerTest, AlertsGoToTheMessageManagerWhenThereIsOne) {
  // Requirements are held against level 4: 4 and 3 are met and return false, 6 is not and returns
  // true.
  PlayerData::Level = 4;
  EXPECT_TRUE(manager->AlertLevelRequire(6)) << "no message manager: still true, nothing shown";
  // Created after the manager and after a first alert, so the manager has to find it when an alert
  // is raised, not once at start-up.
  RecordingMessages& messages = CreateMessages();
  EXPECT_FALSE(manager->AlertLevelRequire(4));
  EXPECT_FALSE(manager->AlertLevelRequire(3));
  EXPECT_TRUE(manager->AlertLevelRequire(6));
  manager->AlertNoMorePark();
  // Five currencies add four messages, because running short of Ads shows nothing.
  for (CurrencyId id : {CurrencyId::Diamonds, CurrencyId::Coca, CurrencyId::Cash, CurrencyId::Ads, CurrencyId::Lock}) {
    manager->AlertNotEnoughCurrency(id);
  }
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"Reach level 6!", "No room", "Few diamonds", "Little Coca",
                                                      "Few coins", "Locked"}));
}

TEST_F(ApplicationManagerTest, TheRatingPromptOpensEveryFifthLevelOncePerStartUntilAccepted) {
  struct Case {
    const char* name;
    bool tutorialDone;
    int level;
    bool acceptedBefore;
    bool asks;
  };
  // 0 is also divisible by 5, which is why level 0 has a row: it must not ask.
  const Case cases[] = {
      {"level 5", true, 5, false, true},
      {"level 10", true, 10, false, true},
      {"level 7", true, 7, false, false},
      {"level 0", true, 0, false, false},
      {"before the first tutorial", false, 5, false, false},
      {"already accepted", true, 15, true, false},
  };
  RecordingMessages& messages = CreateMessages();
  for (const Case& c : cases) {
    messages.rateAsked = false;
    messages.rateTexts.clear();
    PlayerData::SaveTutorial(TutorialEnums::TutorialId::HowToPlayGame, c.tutorialDone);
    PlayerData::SetIsOpenRate(c.acceptedBefore);
    PlayerData::Level = c.level;
    // While the player's level is tested the plane level stays at 1, and the other way round
    // below, so that a prompt can come from just the one under test.
    PlayerData::LastLevelUnlocked = 1;
    manager->CheckPlayerLevelRate();
    EXPECT_EQ(messages.rateAsked, c.asks) << c.name;
    PlayerData::Level = 1;
    PlayerData::LastLevelUnlocked = c.level;
    messages.rateAsked = false;
    manager->CheckUnlockLevelRate();
    EXPECT_EQ(messages.rateAsked, c.asks) << c.name << ", by plane level";
  }
  messages.rateTexts.clear();
  // The last case left the tutorial done and the prompt accepted; taking the acceptance back lets
  // it open at plane level 20.
  PlayerData::SetIsOpenRate(false);
  PlayerData::LastLevelUnlocked = 20;
  manager->CheckUnlockLevelRate();
  EXPECT_EQ(messages.rateTexts, (std::vector<std::string>{"Rate us?", "Rate now"}));
  messages.rateTexts.clear();
  // rateAsked is still true from the call before, which is what holds this second prompt back.
  manager->CheckUnlockLevelRate();
  EXPECT_TRUE(messages.rateTexts.empty()) << "asked once since the app started";
}

TEST_F(ApplicationManagerTest, PausingTwiceSavesTheLastOnlineTimeAndTheBalancesEachTimeAndResumingLeavesTimeRunning) {
  std::vector<bool> heard;
  ApplicationManager::OnApplicationPauseChanged.Add(this, [&heard](bool paused) { heard.push_back(paused); });
  PlayerData::Coins = PlayerData::LastCoinSaved_ = 7.0;
  // The second round shows that a pause saves again after a resume: the time goes from 10 to 20
  // minutes past midnight, coins from 7.25 to 7.5 and Coca from 1.5 to 2.5.
  for (int round = 0; round < 2; ++round) {
    test.clock->Advance(std::chrono::minutes(10));
    PlayerData::Coins += 0.25;  // earned, in a fraction SaveCoins would not write
    PlayerData::Coca = 1.5 + round;
    manager->OnApplicationPause(true);
    // A time scale of 0 stops game time during the pause; resuming must put it back to 1, or the
    // game would stay frozen.
    EXPECT_EQ(engine::TimeOf(test.engine).timeScale, 0.0f);
    EXPECT_EQ(test.store->GetString("PlayerTimeOnline"), round == 0 ? "01/01/2025 00:10:00" : "01/01/2025 00:20:00");
    EXPECT_EQ(PlayerData::LastTimeOnline_, test.store->GetString("PlayerTimeOnline"));
    EXPECT_EQ(test.store->GetString("PlayerCoins"), round == 0 ? "7.25" : "7.5");
    EXPECT_EQ(test.store->GetString("PlayerCoca"), round == 0 ? "1.5" : "2.5");
    manager->OnApplicationPause(false);
    EXPECT_EQ(engine::TimeOf(test.engine).timeScale, 1.0f);
  }
  // The event is static and its handler refers to a local, so the handler has to go before the
  // test returns.
  ApplicationManager::OnApplicationPauseChanged.Remove(this);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ApplicationManagerTest, AssetsAreReleasedEveryFifteenGameSecondsWhileTheControllerLives) {
  int releases = 0;
  ApplicationManager::OnReleaseUnusedAssets.Add(this, [&releases] { ++releases; });
  // 59 frames of 0.25 seconds make 14.75 seconds, just short of 15, and the next frame completes
  // them. A quarter is exact in binary, so no rounding error builds up.
  for (int frame = 0; frame < 59; ++frame) engine::Step(test.engine, 0.25f);
  EXPECT_EQ(releases, 0);
  engine::Step(test.engine, 0.25f);
  EXPECT_EQ(releases, 1);
  for (int frame = 0; frame < 60; ++frame) engine::Step(test.engine, 0.25f);
  EXPECT_EQ(releases, 2);
  engine::Destroy(manager->gameObject());
  // Thirty more seconds would bring two more releases if the timer outlived the manager.
  for (int frame = 0; frame < 120; ++frame) engine::Step(test.engine, 0.25f);
  EXPECT_EQ(releases, 2);
  EXPECT_EQ(ApplicationManager::Instance, nullptr);
  ApplicationManager::OnReleaseUnusedAssets.Remove(this);
}

TEST_F(ApplicationManagerTest, GoldIsAddedWithoutSavingAndLevelsRiseToTheTablesTop) {
  PlayerData::Coins = 500.0;
  PlayerData::CoinUnit = 0;
  const int writes = test.store->WriteCount();
  // 500 at unit 0 is 0.5 at unit 1, so adding 2 at unit 1 gives 2.5 there.
  manager->AddGold(2.0, 1);
  EXPECT_DOUBLE_EQ(PlayerData::Coins, 2.5);
  EXPECT_EQ(PlayerData::CoinUnit, 1);
  EXPECT_EQ(posted, std::vector<std::string>{"coins"});
  EXPECT_EQ(test.store->WriteCount(), writes);

  int reachLevel = 0;
  engine::CreateObject(test.engine, "missions")
      .AddComponent<MissionEventDispatcher>()
      .RegisterEvent(MissionEnums::MissionId::ReachLevel, this,
                     [&reachLevel](const engine::Payload&) { ++reachLevel; });
  // From 2 the level rises to 3, where the mission is posted and the experience needed is 100
  // times 3.
  PlayerData::Level = 2;
  manager->LevelUp();
  EXPECT_EQ(PlayerData::Level, 3);
  EXPECT_EQ(test.store->GetInt("PlayerLevel"), 3);
  EXPECT_EQ(Contains::ExpNeedReach, 300);
  EXPECT_EQ(reachLevel, 1) << "posted from level 3 on";
  PlayerData::Level = 5;
  manager->LevelUp();
  EXPECT_EQ(PlayerData::Level, 5) << "the table's top";

  // LevelUp stored this key above, so its absence shows that clearing reached the store.
  manager->ClearPlayerData();
  EXPECT_FALSE(test.store->HasKey("PlayerLevel"));
}

}  // namespace
