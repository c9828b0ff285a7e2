/*
 * Builds the reward dialog: a card with the main page and three hidden pages over it, with their
 * buttons, captions and callbacks. BuildRewardPanel makes the frame and its RobuxController first,
 * because RewardPanelBuilder writes labels and button actions into that controller, and then
 * stores the finished pages in it. Mission rows are not built with the dialog; the account, when
 * there is one, receives a factory that adds them to the achievements list on demand.
 */
#include "reward/panels/reward_panel_builder.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "reward/panels/achievements_controller.h"
#include "reward/panels/mission_controller.h"
#include "reward/panels/referrals_controller.h"
#include "reward/panels/robux_controller.h"
#include "reward/robux_manager.h"
#include "services/house_ad_art.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"
#include "ui/panel_widgets.h"
#include "ui/setting_art.h"

namespace {

using engine::Color;
using engine::Vec2;
using namespace hud_widgets;

// The card, and its main page from the top down (offsets from the card's centre, y down).
constexpr Vec2 RewardCard{460, 760};
// Each Y is an element's centre. The plate, 92 high, covers -296 to -204, and the rate's label, 56
// high, follows from -200 to -144, so a change of one height can call for moving the rows below
// it.
constexpr float BalanceY = -250;
constexpr Vec2 BalancePlate{412, 92};
constexpr float RewardRateY = -172;
constexpr Vec2 WideButton{380, 74};
constexpr float RewardWatchY = -84;
constexpr float RedeemY = 4;
constexpr float PagesY = 112;  // the first page button
// Buttons 66 high leave a gap of 18. The third is centred at 112 + 2 * 84 = 280 and ends at 313,
// within the card's lower edge at 380.
constexpr float PageStep = 84;
constexpr Vec2 PageButton{340, 66};

// A page covers the card below its header.
constexpr float PageTop = -330;
// From PageTop at -330 a page ends at 360, 20 above the card's lower edge; its width leaves 16 of
// the card on either side.
constexpr Vec2 PageSize{428, 690};
constexpr Vec2 BackButton{120, 50};
// The list starts 90 below PageTop, at -240, and ends at 320, inside the page's lower edge at 360.
constexpr Vec2 ListSize{400, 560};
// 10 less than AchievementsController::RowStep (96), which is the gap between rows; a greater
// height than the step would make them overlap.
constexpr Vec2 RewardMissionRowSize{392, 86};

constexpr Color PrizeGold{255, 214, 92, 255};

// Lives only while BuildRewardPanel runs, so a callback that outlasts the build must not capture
// this builder. The lambdas passed to Page may do so, since Page calls them at once.
class RewardPanelBuilder {
 public:
  RewardPanelBuilder(engine::Engine& engine, DialogFrame& frame, RobuxController& panel)
      : engine_(engine), frame_(frame), panel_(panel), card_(frame.content()) {}

  void Balance() {
    engine::Transform& plate =
        Panel(engine_, card_, "Balance", dialog_art::Row, frame_.At({0, BalanceY}), BalancePlate, dialog_art::RowBorder)
            .transform();
    Picture(engine_, plate, "Coin", hud_art::Coin, frame_.At({-160, BalanceY}), {60, 60}).raycastTarget = false;
    // Both labels are made without text; the panel keeps the pointers to them.
    panel_.playerCoins = &Label(engine_, plate, "Coins", frame_.At({30, BalanceY}), {320, 80}, Bold(38), PrizeGold);
    panel_.exchangeRate = &Label(engine_, card_, "Exchange Rate", frame_.At({0, RewardRateY}), {410, 56},
                                 {.size = 20, .weight = engine::FontWeight::Bold, .wrap_width = 410, .outline = 2},
                                 panel_widgets::Caption);
  }

  // A wide button with an icon on its left and a caption; returns the caption.
  engine::Text& Button(const char* name, const char* art, const char* icon, float y, Vec2 size,
                       void (RobuxController::*action)()) {
    engine::Button& button =
        dialog_widgets::SinkingButton(engine_, card_, name, art, frame_.At({0, y}), size, dialog_art::ButtonBorder);
    // Copies the panel's pointer and the action instead of capturing this, because the builder is
    // gone by the time the button is pressed.
    button.onClick.Add(&panel_, [panel = &panel_, action] { (panel->*action)(); });
    // Not a raycast target, so that a press on the icon still reaches the button under it.
    Picture(engine_, button.transform(), "Icon", icon, frame_.At({-size.x / 2 + 40, y - 2}), {42, 42}).raycastTarget =
        false;
    // Shifted right and narrowed to clear the icon: on a button 380 wide the label covers -116 to
    // 164, while the icon ends at -190 + 40 + 21 = -129.
    return Label(engine_, button.transform(), "Label", frame_.At({24, y - 2}), {size.x - 100, size.y}, Bold(24));
  }

  void MainPage() {
    Balance();
    // The panel keeps this caption itself, where the other buttons' captions are tied to a fixed
    // text through Localise.
    panel_.watchVideoLabel = &Button("Watch Video", dialog_art::ButtonGreen, house_ad_art::Gift, RewardWatchY,
                                     WideButton, &RobuxController::WatchVideo);
    panel_.Localise(Button("Redeem", dialog_art::ButtonOrange, hud_art::Coin, RedeemY, WideButton,
                           &RobuxController::OpenReddemLink),
                    "Text_label_redeem");
    // Captions take two routes: frame_.Localise is given an ApplicationLanguage entry,
    // panel_.Localise a text key.
    frame_.Localise(Button("Invite Friends", dialog_art::ButtonBlue, setting_art::Follow, PagesY, PageButton,
                           &RobuxController::OpenReferralsPanel),
                    ApplicationLanguage::Text_label_invite_friends);
    panel_.Localise(Button("Achievements", dialog_art::ButtonBlue, hud_art::IconMission, PagesY + PageStep, PageButton,
                           &RobuxController::OpenAchievemnetsPanel),
                    "Text_label_achievements");
    panel_.Localise(Button("Leaderboard", dialog_art::ButtonBlue, setting_art::Star, PagesY + 2 * PageStep, PageButton,
                           &RobuxController::OpenLeaderboardPanel),
                    "Text_label_leaderboard");
  }

  // A page's plate, heading and back button, hidden; T is its controller, made by make(root).
  template <class T, class Make>
  T& Page(const char* name, const char* headingKey, Make make) {
    // -330 + 690 / 2 = 15, so the page sits slightly below the card's centre and leaves the header
    // free.
    const float centreY = PageTop + PageSize.y / 2;
    engine::Image& plate =
        Panel(engine_, card_, name, dialog_art::Card, frame_.At({0, centreY}), PageSize, dialog_art::CardBorder);
    engine::Transform& root = plate.transform();
    engine::Text& heading =
        Label(engine_, root, "Heading", frame_.At({40, PageTop + 40}), {300, 50}, Bold(28), PrizeGold);
    panel_.Localise(heading, headingKey);
    engine::Button& back = dialog_widgets::SinkingButton(engine_, root, "Back", dialog_art::ButtonBlue,
                                                         frame_.At({-PageSize.x / 2 + 76, PageTop + 40}), BackButton,
                                                         dialog_art::ButtonBorder);
    frame_.Localise(Label(engine_, back.transform(), "Label", frame_.At({-PageSize.x / 2 + 76, PageTop + 38}),
                          BackButton, Bold(20)),
                    ApplicationLanguage::Text_label_back);
    // make has to add its controller to root and return it: the back button, a child of the same
    // root, keeps a reference to it for its callback.
    T& page = make(root);
    back.onClick.Add(&page, [&page] { page.ClosePanel(); });
    plate.gameObject().SetActive(false);
    return page;
  }

  ReferralsController& Referrals() {
    return Page<ReferralsController>(
        "Invite Friends Page", "Text_label_invite_friends", [this](engine::Transform& root) -> ReferralsController& {
          // Places a value's label with its small caption 34 above it and returns the value's
          // label, the one the controller fills in.
          const auto line = [&](const char* name, const char* captionKey, float y, Color color) -> engine::Text& {
            panel_.Localise(Label(engine_, root, std::string(name) + " Caption", frame_.At({0, y - 34}), {400, 30},
                                  {.size = 18, .weight = engine::FontWeight::Bold, .outline = 1}, panel_widgets::Quiet),
                            captionKey);
            return Label(engine_, root, name, frame_.At({0, y}), {400, 40},
                         {.size = 22, .weight = engine::FontWeight::Bold, .wrap_width = 400, .outline = 2}, color);
          };
          engine::Text& code = line("Code", "Text_label_invitation_code", -190, PrizeGold);
          engine::Text& link = line("Link", "Text_label_invitation_link", -90, panel_widgets::Caption);
          engine::Text& players = line("Players", "Text_label_invited_players", 10, PrizeGold);
          // The labels come before the controller, whose constructor takes them, and the share
          // button comes after it, because its action is bound to the page.
          auto& page = root.gameObject().AddComponent<ReferralsController>(code, link, players);
          engine::Button& share =
              dialog_widgets::SinkingButton(engine_, root, "Share", dialog_art::ButtonGreen, frame_.At({0, 140}),
                                            WideButton, dialog_art::ButtonBorder);
          share.onClick.Add<&ReferralsController::ShareInvitationLink>(&page);
          frame_.Localise(Label(engine_, share.transform(), "Label", frame_.At({0, 138}), WideButton, Bold(26)),
                          ApplicationLanguage::Text_label_share);
          panel_.Localise(
              Label(engine_, root, "Hint", frame_.At({0, 240}), {380, 80},
                    {.size = 18, .weight = engine::FontWeight::Regular, .wrap_width = 380}, panel_widgets::Quiet),
              "Text_description_share_invitation");
          return page;
        });
  }

  AchievementsController& Achievements() {
    return Page<AchievementsController>(
        "Achievements Page", "Text_label_achievements", [this](engine::Transform& root) -> AchievementsController& {
          // PageTop + 90 + 560 / 2 = 40: the view's centre, derived from where its top has to be.
          const Vec2 centre = frame_.At({0, PageTop + 90 + ListSize.y / 2});
          engine::GameObject& viewObject = Node(engine_, root, "Missions", centre);
          auto& view = viewObject.AddComponent<engine::ScrollView>();
          view.size = ListSize;
          engine::GameObject& content = Node(engine_, viewObject.transform(), "Missions Container", centre);
          // No height while the list is empty; NextRowCentre sets it to 96 for the first row, 192
          // for the second and so on.
          content.AddComponent<engine::UIRect>().size = {ListSize.x, 0};
          view.SetContent(content);
          return root.gameObject().AddComponent<AchievementsController>(view);
        });
  }

  // A picture and one line of text; LeaderboardController adds nothing to RewardSubPanel, so the
  // page's behaviour is that of the base.
  LeaderboardController& Leaderboard() {
    return Page<LeaderboardController>(
        "Leaderboard Page", "Text_label_leaderboard", [this](engine::Transform& root) -> LeaderboardController& {
          Picture(engine_, root, "Trophy", setting_art::Star, frame_.At({0, -120}), {120, 120}).raycastTarget = false;
          panel_.Localise(Label(engine_, root, "Empty", frame_.At({0, 20}), {380, 100},
                                {.size = 22, .weight = engine::FontWeight::Bold, .wrap_width = 380, .outline = 2},
                                panel_widgets::Caption),
                          "Text_description_leaderboard_empty");
          return root.gameObject().AddComponent<LeaderboardController>();
        });
  }

 private:
  engine::Engine& engine_;
  DialogFrame& frame_;
  RobuxController& panel_;
  engine::Transform& card_;
};

// One mission row under the list's content, at the list's next place.
MissionController& BuildMissionRow(engine::Engine& engine, AchievementsController& list) {
  // Must come before the plate is created, since NextRowCentre counts the content's children. With
  // two rows listed it makes the list 288 high and returns a centre 240 below its top; counting
  // the new plate too would put the row one step too low.
  const Vec2 at = list.NextRowCentre();
  engine::Image& plate = Panel(engine, list.MissionsContainer(), "Mission", dialog_art::Row, at, RewardMissionRowSize,
                               dialog_art::RowBorder);
  engine::Transform& row = plate.transform();
  auto& mission = row.gameObject().AddComponent<MissionController>();
  mission.missionIcon = &Picture(engine, row, "Icon", hud_art::IconMission, at + Vec2{-160, 0}, {52, 52});
  mission.missionIcon->raycastTarget = false;
  mission.missionTitle =
      &Label(engine, row, "Title", at + Vec2{-20, -16}, {220, 34},
             {.size = 21, .weight = engine::FontWeight::Bold, .align = engine::TextAlign::Left, .outline = 2},
             panel_widgets::Caption);
  mission.missionReward = &Label(
      engine, row, "Reward", at + Vec2{-20, 18}, {220, 30},
      {.size = 19, .weight = engine::FontWeight::Bold, .align = engine::TextAlign::Left, .outline = 1}, PrizeGold);
  // Shares its place with the "Complete" label below: MissionController's ShowCompleted hides the
  // one and shows the other.
  mission.missionProgress = &Label(engine, row, "Progress", at + Vec2{140, 0}, {100, 40}, Bold(24));
  engine::Text& done = Label(engine, row, "Complete", at + Vec2{140, 0}, {110, 40}, Bold(20), {120, 230, 120, 255});
  done.SetText(ApplicationLanguage::Text_label_completed);
  // Still active at this point; MissionController::SetData hides it, so each new row needs that
  // call.
  mission.completeText = &done.gameObject();
  return mission;
}

}  // namespace

RobuxController& BuildRewardPanel(engine::Engine& engine, const UrlOpener& opener) {
  DialogFrame& frame =
      BuildDialogFrame(engine, {.name = "Reward Program", .size = RewardCard, .title = &RobuxController::TitleText});
  // Added to the frame's own object, so the returned reference is good for as long as the dialog
  // exists.
  auto& panel = frame.gameObject().AddComponent<RobuxController>(frame, opener);
  RewardPanelBuilder build(engine, frame, panel);
  build.MainPage();
  panel.inviteFriendsPanel = &build.Referrals();
  AchievementsController& achievements = build.Achievements();
  panel.achievementsPanel = &achievements;
  panel.leaderboardPanel = &build.Leaderboard();
  frame.onRefreshLanguage.Add<&RobuxController::RefreshLanguage>(&panel);
  frame.onCloseRequested.Add<&RobuxController::CloseRequested>(&panel);
  // Called by hand once every page is built and stored, so that it runs with all labels and page
  // pointers in place.
  panel.RefreshLanguage();

  // The account has to exist before this call to receive the hooks; without one the dialog is
  // still built and returned, but no mission rows can be requested through it.
  if (RobuxManager* account = RobuxManager::Instance) {
    account->MissionsContainer = achievements.MissionsContainer().gameObject().ref();
    // Ignores the parent it is given: rows go under the achievements list's own container, the
    // object stored in MissionsContainer above. This callback and the next refer to parts of the
    // dialog, so they may be called only while it exists.
    account->MissionObject = [&engine, &achievements](engine::Transform&) -> MissionController& {
      return BuildMissionRow(engine, achievements);
    };
    account->MainPanel = [&panel] { panel.EnableHud(); };
  }
  return panel;
}
