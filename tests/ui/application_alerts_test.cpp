/*
 * Checks what the player reads when ApplicationManager raises an alert: the right text in the
 * message line, or nothing at all. The fixture puts the controller into the scene that already
 * holds the message overlays and sets the language texts by hand. A test then raises an alert and
 * reads the overlay back through MessageShown and MessageText. One test goes through a refused
 * payment; the others share one body fed from a table of cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/application_manager.h"
#include "foundation/currency_enums.h"
#include "message_fixture.h"

namespace message_test {
namespace {

using CurrencyId = CurrencyEnums::CurrencyId;

class ApplicationAlertsTest : public MessageFixture {
 public:
  // These texts are static, so the alerts find them without a language file. The expected strings
  // further down must match them word for word.
  ApplicationAlertsTest() {
    ApplicationLanguage::Text_description_not_enough_cash = "Not enough coins!";
    ApplicationLanguage::Text_description_not_enough_diamonds = "Not enough diamonds!";
    ApplicationLanguage::Text_description_not_enough_coca = "Not enough Coca!";
    ApplicationLanguage::Text_description_locked = "Locked!";
    ApplicationLanguage::Text_description_no_more_ads = "No video right now";
    ApplicationLanguage::Text_description_no_more_park = "The board is full";
    ApplicationLanguage::Text_description_mission_not_complete = "Mission not complete";
    ApplicationLanguage::Text_description_require_level = "Reach level {0} first";
  }

  // This initialiser runs after the MessageFixture base is built, so engine_ and the overlays
  // exist, but before the constructor body has set the texts.
  ApplicationManager& application = engine::CreateObject(engine_, "application").AddComponent<ApplicationManager>();
};

TEST_F(ApplicationAlertsTest, AFailedPaymentShowsItsCurrencysTextInTheMessageLine) {
  PlayerData::Coins = 10;
  PlayerData::CoinUnit = 0;
  // A price of 11 against 10 coins, both in unit 0, is one coin short. The payment must be refused
  // and, as the last check shows, take nothing.
  ASSERT_FALSE(application.IsMinusCurrency(11, 0, CurrencyId::Cash));
  application.AlertNotEnoughCurrency(CurrencyId::Cash);
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), "Not enough coins!");
  EXPECT_EQ(PlayerData::Coins, 10);
}

struct AlertCase {
  const char* name;
  // The controller is passed in because the table is built before the fixture of any test exists.
  std::function<void(ApplicationManager&)> alert;
  const char* text;  // nullptr: nothing is shown
};

class EveryAlertTest : public ApplicationAlertsTest, public testing::WithParamInterface<AlertCase> {};

TEST_P(EveryAlertTest, ReachesTheMessageLine) {
  GetParam().alert(application);
  // The case without a text ends here, because a null pointer cannot be compared with the string
  // MessageText returns.
  if (GetParam().text == nullptr) {
    EXPECT_FALSE(MessageShown());
    return;
  }
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Alerts, EveryAlertTest,
    testing::Values(
        AlertCase{"Diamonds", [](ApplicationManager& a) { a.AlertNotEnoughCurrency(CurrencyId::Diamonds); },
                  "Not enough diamonds!"},
        AlertCase{"Coca", [](ApplicationManager& a) { a.AlertNotEnoughCurrency(CurrencyId::Coca); },
                  "Not enough Coca!"},
        AlertCase{"Lock", [](ApplicationManager& a) { a.AlertNotEnoughCurrency(CurrencyId::Lock); }, "Locked!"},
        AlertCase{"Ads", [](ApplicationManager& a) { a.AlertNotEnoughCurrency(CurrencyId::Ads); }, nullptr},
        AlertCase{"NoAds", [](ApplicationManager& a) { a.AlertNoAdsAvailable(); }, "No video right now"},
        AlertCase{"NoPark", [](ApplicationManager& a) { a.AlertNoMorePark(); }, "The board is full"},
        AlertCase{"Mission", [](ApplicationManager& a) { a.AlertCompletedMission(); }, "Mission not complete"},
        AlertCase{"LevelRequired",
                  [](ApplicationManager& a) {
                    // Set when the case runs, after the fixture's PlayerData::Load. The 4 passed
                    // to the alert, not this 2, replaces {0} in the text.
                    PlayerData::Level = 2;
                    a.AlertLevelRequire(4);
                  },
                  "Reach level 4 first"}),
    [](const testing::TestParamInfo<AlertCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace message_test
