/*
 * Drives the HUD's panel buttons through UIGameManager, partly by calling its press methods and
 * partly by tapping the screen. Each test builds the HUD, gives panels an opener with
 * SetPanelOpener, and checks whether a press ran the opener or produced a message instead.
 * PlayerData::Level is static state that decides the level gates, so a test sets it before the
 * presses that depend on it. Alerts are read from the fixture's recorded messages, toasts from the
 * captured log.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "hud_fixture.h"

namespace hud_test {
namespace {

// One press of one button at one player level. A gated panel has a row below its level and a row
// at or above it; an ungated one has a single row at level 1.
struct GateCase {
  const char* name;
  void (UIGameManager::*press)();
  HudPanel panel;
  int level;
  const char* message;  // the alert, or nullptr when the panel opens
};

// GoogleTest finds this by argument-dependent lookup when it prints a failing parameter; without
// it the struct would appear as raw bytes.
void PrintTo(const GateCase& gate, std::ostream* out) { *out << gate.name << " at level " << gate.level; }

class HudPanelGates : public HudFixture, public testing::WithParamInterface<GateCase> {};

TEST_P(HudPanelGates, APanelOpensFromItsLevelOnAndOtherwiseSaysWhichLevelItNeeds) {
  const GateCase& gate = GetParam();
  PlayerData::Level = gate.level;
  UIGameManager& ui = BuildTheHud();
  std::vector<HudPanel> opened;
  // All panels get a recording opener, not just the one under test, so a press that opens the
  // wrong panel shows up too. The lambda copies `panel`, which ends with each pass, but refers to
  // `opened`, which outlives the press.
  for (std::size_t index = 0; index < HudPanelCount; ++index) {
    const auto panel = static_cast<HudPanel>(index);
    ui.SetPanelOpener(panel, [&opened, panel] { opened.push_back(panel); });
  }
  Step();

  (ui.*gate.press)();
  // Exactly one of the two answers may come. The wheel at level 1 leaves `opened` empty and
  // records one alert; at level 2 it records WheelLucky and no alert.
  if (gate.message == nullptr) {
    EXPECT_EQ(opened, std::vector<HudPanel>{gate.panel});
    EXPECT_TRUE(messages->shown.empty());
  } else {
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(messages->shown, std::vector<std::string>{gate.message});
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, HudPanelGates,
    testing::Values(
        GateCase{"wheel", &UIGameManager::OpenWheelLucky, HudPanel::WheelLucky, 1, "Reach level 2 to unlock this!"},
        GateCase{"wheel", &UIGameManager::OpenWheelLucky, HudPanel::WheelLucky, 2, nullptr},
        GateCase{"missions", &UIGameManager::OpenMission, HudPanel::Mission, 2, "Reach level 3 to unlock this!"},
        GateCase{"missions", &UIGameManager::OpenMission, HudPanel::Mission, 3, nullptr},
        GateCase{"boosts", &UIGameManager::InteractBoostShop, HudPanel::BoostShop, 2, "Reach level 3 to unlock this!"},
        GateCase{"boosts", &UIGameManager::InteractBoostShop, HudPanel::BoostShop, 9, nullptr},
        GateCase{"shop", &UIGameManager::OpenShop, HudPanel::Shop, 1, nullptr},
        GateCase{"plane shop", &UIGameManager::OpenKittyShop, HudPanel::ItemShop, 1, nullptr},
        GateCase{"upgrades", &UIGameManager::OpenUpgradeShop, HudPanel::EquipmentShop, 1, nullptr},
        GateCase{"speed-up", &UIGameManager::OpenSpeedUp, HudPanel::SpeedUp, 1, nullptr},
        GateCase{"Coca", &UIGameManager::OpenTradeCoca, HudPanel::TradeCoca, 1, nullptr},
        GateCase{"diamonds", &UIGameManager::OpenDiamondsShop, HudPanel::DiamondsShop, 1, nullptr},
        GateCase{"settings", &UIGameManager::OpenSettings, HudPanel::Settings, 1, nullptr},
        GateCase{"more cash", &UIGameManager::InteractMoreCash, HudPanel::MoreCash, 1, nullptr},
        GateCase{"reward program", &UIGameManager::OpenRewardProgram, HudPanel::RewardProgram, 1, nullptr}));

class HudPanelButtons : public HudFixture {
 protected:
  const HudPanelButton& View(HudPanel panel) const { return hud->panel_buttons[HudPanelIndex(panel)]; }
  // A missing badge counts as not shown, so expecting true also proves that the badge exists,
  // while expecting false accepts a button that has none.
  static bool Shown(const engine::Transform* badge) { return badge != nullptr && badge->gameObject().activeSelf(); }
};

TEST_F(HudPanelButtons, AButtonWithoutItsPanelIsGreyedWithASoonBadgeAndAGatedOneShowsItsLevel) {
  engine::LogCapture log;
  UIGameManager& ui = BuildTheHud();
  Step();
  // Every panel has its button, but the shop's default page, which the other shop buttons stand for.
  for (std::size_t index = HudPanelIndex(HudPanel::Shop) + 1; index < HudPanelCount; ++index) {
    const HudPanelButton& view = ui.panel_buttons[index];
    ASSERT_NE(view.button, nullptr) << "panel " << index;
    EXPECT_TRUE(view.button->greyed) << "panel " << index;
    EXPECT_TRUE(view.button->interactable) << "a tap still gets an answer, panel " << index;
    EXPECT_FALSE(Shown(view.lock_badge)) << "a missing panel shows no lock, panel " << index;
  }
  EXPECT_TRUE(Shown(View(HudPanel::Settings).soon_badge));
  // Level 1 is also below the missions' gate of 3, so both refusals could apply; the empty message
  // list shows that the toast was the only answer.
  PlayerData::Level = 1;
  ui.OpenMission();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Toast: Coming soon!"))
      << "a panel not in the game says it is coming, before any level gate";
  EXPECT_TRUE(messages->shown.empty());

  // The level is still 1, below the wheel's gate of 2, so giving the wheel an opener swaps its
  // soon badge for a lock reading 2. No frame is played in between: the view has to change within
  // the call.
  ui.SetPanelOpener(HudPanel::WheelLucky, [] {});
  ui.SetPanelOpener(HudPanel::Settings, [] {});
  EXPECT_FALSE(View(HudPanel::WheelLucky).button->greyed);
  EXPECT_FALSE(Shown(View(HudPanel::WheelLucky).soon_badge));
  EXPECT_TRUE(Shown(View(HudPanel::WheelLucky).lock_badge));
  EXPECT_EQ(View(HudPanel::WheelLucky).lock_level->text(), "2");
  EXPECT_FALSE(Shown(View(HudPanel::Settings).lock_badge)) << "settings have no gate";
  EXPECT_EQ(View(HudPanel::Settings).label->text(), "Settings");

  // UpdateTextLevel has to refresh the lock badges as well as the level text; level 2 just meets
  // the wheel's gate.
  PlayerData::Level = 2;
  ui.UpdateTextLevel();
  EXPECT_FALSE(Shown(View(HudPanel::WheelLucky).lock_badge)) << "the level-up opens the gate";
  EXPECT_EQ(ui.TextLevel_->text(), "2");

  // An empty opener means the panel is gone, which returns the button to its first state.
  ui.SetPanelOpener(HudPanel::Settings, {});
  EXPECT_TRUE(View(HudPanel::Settings).button->greyed) << "a panel taken out greys its button again";
}

TEST_F(HudPanelButtons, ATapOnTheScreenButtonOpensItsPanelUnlessTheButtonsAreSwitchedOff) {
  // Level 5 is past the highest gate in the table above, 3, so no level gate can be what stops a
  // press here.
  PlayerData::Level = 5;
  UIGameManager& ui = BuildTheHud();
  int opened = 0;
  ui.SetPanelOpener(HudPanel::ItemShop, [&opened] { ++opened; });
  Step();
  ui.SetStateNoticeShop(true);
  const engine::Vec2 shop = ui.transform_shop_button->position();

  Tap(shop);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(ui.transform_notice_shop->gameObject().activeSelf()) << "opening the shop clears its marker";

  ui.SetStateNoticeShop(true);
  // The switch arrives as an action event, not as a call on the HUD, and stays off for the rest of
  // the test.
  ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractUI, false);
  Tap(shop);
  // These calls bypass the screen, so the switch must also hold inside the manager's own methods
  // and not only for taps.
  ui.OpenWheelLucky();
  ui.OpenKittyShop();
  EXPECT_EQ(opened, 1) << "no panel button reacts while the HUD's buttons are off";
  EXPECT_TRUE(messages->shown.empty());
  EXPECT_TRUE(ui.transform_notice_shop->gameObject().activeSelf());
}

}  // namespace
}  // namespace hud_test
