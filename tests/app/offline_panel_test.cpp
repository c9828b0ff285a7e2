// The welcome-back panel as a player meets it: the game started three hours after it was left, with
// one plane earning 10 coins a second behind the weapon row, on the shipped offline table (0-2 h at
// 100 %, 2-8 h at 50 %): 10800 s away pay 5400 s of earnings, 54000 coins.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "combat/earning_manager.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/player_data.h"
#include "offline/offline_manager.h"
#include "offline/ui_offline_manager.h"
#include "panels_scene.h"
#include "engine/ui/button.h"
#include "ui/dialog_frame.h"

namespace {

using panels_test::PanelsScene;

constexpr const char* ThreeHoursBeforeStart = "12/31/2024 21:00:00";  // the fake clock starts at 2025-01-01
constexpr double BaseRevenue = 54000.0;

class OfflinePanel : public PanelsScene {
 protected:
  void StartAway(const char* lastOnline) {
    const std::filesystem::path data = CopyData();
    std::ifstream in(data / "item_nodes.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string find = "\"Level\": 1, \"PerCircleTime\": 3, \"ProfitPerSec\": 1,";
    const std::size_t at = text.find(find);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, find.size(), "\"Level\": 1, \"PerCircleTime\": 3, \"ProfitPerSec\": 10,");
    std::ofstream(data / "item_nodes.json") << text;
    engine::SqlitePreferences store = Store();
    store.SetInt("PlayerLevel", 2);
    store.SetInt("ItemStatic-0-1", 1);
    store.SetInt("PlayerDiamonds", 8);
    store.SetString("PlayerTimeOnline", lastOnline);
    Start();
    ASSERT_EQ(EarningManager::Instance->ProfitPerSec(), 10.0);
  }
  OfflineManager& offline() { return *OfflineManager::Instance; }
  UIOfflineManager& view() { return offline().view(); }
  // The coins once the flight has landed: the amount, and what the plane earned meanwhile.
  void ExpectPaid(double amount) {
    Seconds(3.0f);
    EXPECT_EQ(PlayerData::CoinUnit, 0);
    EXPECT_GE(PlayerData::Coins, amount);
    EXPECT_LE(PlayerData::Coins, amount + 100.0);
  }
};

TEST_F(OfflinePanel, ThreeHoursAwayOfferTheWorkedExampleAndEachWayOutPaysItsAmountOnce) {
  struct Case {
    const char* way;
    double paid;
    int diamondsLeft;
  };
  for (const Case& c : {Case{"collect", BaseRevenue, 8}, Case{"diamonds", 3 * BaseRevenue, 3},
                        Case{"video", 7 * BaseRevenue, 8}}) {
    SCOPED_TRACE(c.way);
    StartAway(ThreeHoursBeforeStart);
    ASSERT_TRUE(offline().HasOffer());
    EXPECT_EQ(offline().RevenueOffline_, BaseRevenue);
    EXPECT_EQ(offline().RevenueUnit_, 0);
    Seconds(DialogFrame::OpenSeconds);
    ASSERT_TRUE(offline().frame().IsOpen());
    EXPECT_NE(view().DescriptionTimeGoAway_->text().find("01:30:00"), std::string::npos)
        << view().DescriptionTimeGoAway_->text();
    EXPECT_EQ(view().TextRevenue_->text(), "$54000");
    EXPECT_EQ(view().LabelDiamondLost_->text(), "5");

    const std::string way = c.way;
    if (way == "collect") Tap(offline().frame().closeButton());
    if (way == "diamonds") Tap(*view().TextRevenueBuyDiamond_);
    if (way == "video") {
      Tap(*view().WatchAds_);
      WatchVideo();
    }
    EXPECT_FALSE(offline().frame().IsOpen());
    ExpectPaid(c.paid);
    EXPECT_EQ(PlayerData::Diamonds, c.diamondsLeft);
    EXPECT_NE(Store().GetString("PlayerTimeOnline", ""), ThreeHoursBeforeStart) << "stamped when paid";
    const double coins = PlayerData::Coins;
    offline().DisableOfflineManager();
    offline().OnWatchAdsCompleted();
    Seconds(3.0f);
    EXPECT_LE(PlayerData::Coins - coins, 100.0) << "only the plane's earnings, nothing paid again";
    TearDownSession();
  }
}

TEST_F(OfflinePanel, ASkippedVideoOrTooFewDiamondsLeaveThePanelWithItsThreeChoices) {
  StartAway(ThreeHoursBeforeStart);
  Seconds(DialogFrame::OpenSeconds);
  PlayerData::Diamonds = 4;
  Tap(*view().TextRevenueBuyDiamond_);
  EXPECT_TRUE(offline().frame().IsOpen());
  EXPECT_EQ(PlayerData::Diamonds, 4);
  Tap(*view().WatchAds_);
  SkipVideo();
  EXPECT_TRUE(offline().frame().IsOpen());
  EXPECT_TRUE(view().IsWatchAds_);
  Tap(offline().frame().closeButton());
  ExpectPaid(BaseRevenue);
}

// A clock set back (the stamp lies ahead of it) pays nothing, says why in the log and keeps the
// stamp.
TEST_F(OfflinePanel, AStampAheadOfTheClockPaysNothing) {
  constexpr const char* ThreeHoursAhead = "01/01/2025 03:00:00";
  engine::LogCapture log;
  StartAway(ThreeHoursAhead);
  Seconds(1.0f);
  EXPECT_FALSE(offline().HasOffer());
  EXPECT_FALSE(offline().frame().IsOpen());
  EXPECT_EQ(offline().RevenueOffline_, 0.0);
  EXPECT_EQ(Store().GetString("PlayerTimeOnline", ""), ThreeHoursAhead);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ahead of the clock"));
}

}  // namespace
