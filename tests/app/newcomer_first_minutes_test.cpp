// A newcomer's first minutes through the real game scene and the shipped tables, headless: a player
// who follows the guide's hand and presses its lines away, then plays on by buying, opening and
// merging; a newcomer who quits in the middle of the guide and comes back; and a returning player
// buying, merging and levelling up until the board is full. Screenshots: support/shot_folder.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "app/presentation.h"
#include "app/run_options.h"
#include "app/scenes.h"
#include "board/game_manager.h"
#include "board/node_component.h"
#include "combat/enemy_manager.h"
#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/canvas.h"
#include "engine/settings.h"
#include "engine/sqlite_preferences.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "foundation/vector.h"
#include "frame_seconds.h"
#include "support/data_folder.h"
#include "support/shot_folder.h"
#include "support/test_folder.h"
#include "ui/dialog_frame.h"
#include "ui/hud_layout.h"
#include "ui/message_manager.h"
#include "ui/tutorial_hand_animation.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_game_manager.h"
#include "ui/ui_message_manager.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using TutorialId = TutorialEnums::TutorialId;

constexpr int ReactionFrames = 20;  // a quick newcomer answers what appears within a third of a second
constexpr engine::Vec2 SlotPressRaise{0.0f, 0.4f};  // onto the picture, which sits above the slot centre
constexpr engine::Vec2 AnywhereOnScreen{270, 300};
constexpr int LastGuidedStep = 11;
constexpr int PanelReadFrames = 90;  // a panel plays its opening and is read before it is closed
constexpr float RewardLandSeconds = 3.0f;  // a panel's reward flies to the counter after it closes

bool IsShown(const engine::Transform* part) { return part != nullptr && part->gameObject().activeInHierarchy(); }

class NewcomerFirstMinutes : public testing::Test {
 protected:
  ~NewcomerFirstMinutes() override { Quit(); }

  // Starts the game on the save folder, as a player starting the app.
  void Start() {
    settings = std::make_unique<engine::Settings>(
        GameSettings(),
        std::vector<std::string>{"--headless", "--save-dir", save.Path().string(), "--data-dir", engine::test_support::ShippedDataFolder().string()});
    presentation = std::make_unique<Presentation>(*settings);
    RegisterSceneArt(presentation->art());
    session = std::make_unique<GameSession>(*settings, ReadRunOptions(*settings));
    Play(1);
    board = GameManager::Instance;
    guide = TutorialManager::Instance;
  }
  void Quit() {
    session.reset();
    presentation.reset();
    board = nullptr;
    guide = nullptr;
  }

  // ---- The finger ----
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      session->Frame(FrameSeconds);
      ++frame;
      Watch();
    }
  }
  float Seconds() const { return static_cast<float>(frame) * FrameSeconds; }
  engine::Vec2 ScreenOf(engine::Vec2 world) {
    return engine::FindObjectOfType<engine::Camera>(session->engine())->WorldToScreenPoint(world);
  }
  void Feed(engine::PointerPhase phase, engine::Vec2 screen, int frames = 1) {
    if (phase == engine::PointerPhase::Down) lastPress = Seconds();
    engine::InputOf(session->engine()).Feed({phase, screen});
    Play(frames);
  }
  void Tap(engine::Vec2 screen, int after = 30) {
    Feed(engine::PointerPhase::Down, screen);
    Feed(engine::PointerPhase::Up, screen, after);
  }
  // Drags the plane at one world point onto another; true when the drop merged them.
  bool Drag(engine::Vec2 fromWorld, engine::Vec2 toWorld) {
    const SlotIndex target = board->GetIndexWithPosition(toWorld);
    const NodeComponent* before = board->GetNodeInGrid(target);
    const int level = before != nullptr ? before->GetLevel() : 0;
    const engine::Vec2 from = ScreenOf(fromWorld + SlotPressRaise);
    const engine::Vec2 to = ScreenOf(toWorld + SlotPressRaise);
    Feed(engine::PointerPhase::Down, from);
    for (int step = 1; step <= 6; ++step) {
      const float t = static_cast<float>(step) / 6.0f;
      Feed(engine::PointerPhase::Move, from + (to - from) * t);
    }
    Feed(engine::PointerPhase::Up, to, 60);
    const NodeComponent* after = board->GetNodeInGrid(target);
    const bool merged = after != nullptr && after->GetLevel() == level + 1;
    if (!merged) ++swallowedDrags;
    return merged;
  }
  void OpenBoxes() {
    for (int guard = 0; guard < 20; ++guard) {
      const engine::Vec2 box = board->GetPositionBusyItemNode();
      if (box.x == Vector::Vector3Null.x && box.y == Vector::Vector3Null.y) return;
      Tap(ScreenOf(box + SlotPressRaise));
    }
  }
  // Closes the panel on screen (the new plane, the new level, the shop left open) with its close
  // button once it has played its opening, as a player does; false when none is open.
  bool ClosePanel() {
    DialogFrame* open = OpenPanel();
    if (open == nullptr) return false;
    Play(PanelReadFrames);
    Tap(open->closeButton().transform().position());
    return true;
  }
  // The panel on screen, or nullptr.
  DialogFrame* OpenPanel() const {
    std::vector<DialogFrame*> frames;
    engine::FindObjectsOfType(session->engine(), frames);
    for (DialogFrame* each : frames) {
      if (each->IsOpen()) return each;
    }
    return nullptr;
  }
  int Planes() const {
    int planes = 0;
    for (int x = 0; x < board->Column(); ++x) {
      for (int y = 0; y < board->Row(); ++y) {
        // Not the reward boxes that land every 12 s meanwhile.
        const NodeComponent* node = board->GetNodeInGrid(x, y);
        planes += node != nullptr && node->GetPoolId() != PoolEnums::PoolId::BaseItemBox ? 1 : 0;
      }
    }
    return planes;
  }
  void Screenshot(const std::string& name) {
    presentation->Draw(session->engine());
    presentation->canvas().SaveScreenshot(shots.Path("newcomer_" + name + ".png"));
  }

  // ---- What a newcomer sees ----
  bool IsGuiding() const { return !PlayerData::IsTutorialCompleted(TutorialId::HowToPlayGame); }
  bool IsLineShown() const {
    return IsShown(guide->TransformMessagePanel_) && !guide->TextMessageDisplay_->text().empty();
  }
  bool IsHandShown() const { return IsShown(guide->TransformHand_); }
  // The screen point the hand's fingertip presses.
  engine::Vec2 HandPoint() const { return guide->TransformHand_->position(); }

  // Follows the guide for one thing it shows; false when it shows nothing.
  bool FollowTheGuide() {
    if (IsLineShown()) {
      Play(ReactionFrames);
      ShootStep("line");
      Tap(AnywhereOnScreen, 1);
      return true;
    }
    if (!IsHandShown()) return ClosePanel();
    Play(ReactionFrames);
    if (!IsHandShown()) return true;
    ShootStep("hand");
    if (guide->AnimationHand_->IsPressing()) {
      Tap(HandPoint(), 1);
    } else {
      const std::vector<engine::Vec2> pair = board->GetRandomFreeToUseItemNode();
      if (pair.size() == 2) Drag(pair[0], pair[1]);
    }
    return true;
  }
  // Plays on without the guide: open boxes, merge the lowest pair, buy when there is room and money.
  void PlayOn() {
    if (ClosePanel()) return;
    OpenBoxes();
    const std::vector<engine::Vec2> pair = board->GetRandomFreeToUseItemNode();
    if (pair.size() == 2) {
      Drag(pair[0], pair[1]);
      return;
    }
    const UIGameManager* hud = UIGameManager::Instance;
    if (board->IsFreeIndexGrid() && Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, hud->price, hud->price_unit)) {
      Tap(hud_layout::TapBox);
      return;
    }
    Play(30);
  }

  // One screenshot per guided step, kind of thing shown, and whether it shows in a panel.
  void ShootStep(const char* what) {
    if (!IsGuiding()) return;
    const ApplicationManager* app = ApplicationManager::Instance;
    const char* where = app != nullptr && app->IsDialogEnable ? "_in_panel" : "";
    const std::string name = "step_" + std::to_string(PlayerData::TutorialPlayGameStep) + "_" + what + where;
    for (const std::string& shot : shotNames) {
      if (shot == name) return;
    }
    shotNames.push_back(name);
    Screenshot(name);
  }

  // ---- The figures, watched every frame ----
  void Watch() {
    if (firstCoins < 0 && PlayerData::CoinUnit == 0 && PlayerData::Coins > 0.0) firstCoins = Seconds();
    // Earned: a rise that a kill paid in the same frame, or that neither the guide's own gifts (the
    // welcome coins come in the first frame) nor a panel's reward made.
    const ApplicationManager* app = ApplicationManager::Instance;
    const EnemyManager* enemies = EnemyManager::Instance;
    if (app != nullptr && app->IsDialogEnable) lastPanelShown = Seconds();
    const bool reward = lastPanelShown >= 0 && Seconds() - lastPanelShown < RewardLandSeconds;
    const bool kill = enemies != nullptr && (enemies->DestroyedInLevel() > lastDestroyed ||
                                             enemies->CurrentWaveLevel() != lastWaveLevel);
    const bool gift =
        !kill && (reward || (IsGuiding() && (PlayerData::TutorialPlayGameStep == 0 || PlayerData::TutorialPlayGameStep == 7)));
    if (enemies != nullptr) {
      lastDestroyed = enemies->DestroyedInLevel();
      lastWaveLevel = enemies->CurrentWaveLevel();
    }
    if (frame > 1 && firstEarned < 0 && !gift && Helper::IsSmaller(lastCoins, lastCoinUnit, PlayerData::Coins, PlayerData::CoinUnit))
      firstEarned = Seconds();
    lastCoins = PlayerData::Coins;
    lastCoinUnit = PlayerData::CoinUnit;
    if (firstMerge < 0 && PlayerData::LastLevelUnlocked >= 2) firstMerge = Seconds();
    if (levelFivePlane < 0 && PlayerData::LastLevelUnlocked >= 5) levelFivePlane = Seconds();
    const UIGameManager* hud = UIGameManager::Instance;
    const bool lost = hud != nullptr && IsShown(hud->transform_game_over);
    if (lost && !showingLoss) (IsGuiding() ? wavesLostGuided : wavesLostAfter) += 1;
    showingLoss = lost;
    if (IsGuiding() && enemies != nullptr && enemies->size() > 0) enemiesDuringGuide = true;
    if (IsGuiding()) stepsSeen.insert(PlayerData::TutorialPlayGameStep);
  }

  engine::test_support::TestFolder save;
  std::unique_ptr<engine::Settings> settings;
  std::unique_ptr<Presentation> presentation;
  std::unique_ptr<GameSession> session;
  GameManager* board = nullptr;
  TutorialManager* guide = nullptr;
  long frame = 0;
  float firstCoins = -1;
  float firstEarned = -1;
  float lastPanelShown = -1;
  float lastPress = -1;
  double lastCoins = 0.0;
  int lastCoinUnit = 0;
  int lastDestroyed = 0;
  int lastWaveLevel = 1;
  float firstMerge = -1;
  float levelFivePlane = -1;
  bool showingLoss = false;
  int wavesLostGuided = 0;
  int wavesLostAfter = 0;
  int swallowedDrags = 0;
  bool enemiesDuringGuide = false;
  std::set<int> stepsSeen;
  std::vector<std::string> shotNames;
  engine::test_support::ShotFolder shots;
};

// The guided presses in the shop and the speed-up dialog leave the panel open, and the guide's next
// line waits for it to close: the hand then points at its close button, and following it goes on.
TEST_F(NewcomerFirstMinutes, AfterTheGuidedPressInAPanelTheHandShowsTheWayOut) {
  Start();
  ASSERT_TRUE(IsGuiding());
  std::set<int> stepsShowingTheWayOut;
  while (Seconds() < 120.0f && IsGuiding()) {
    const DialogFrame* open = OpenPanel();
    if (open != nullptr && IsHandShown() &&
        (HandPoint() - open->closeButton().transform().position()).Length() < 2.0f) {
      if (stepsShowingTheWayOut.insert(PlayerData::TutorialPlayGameStep).second) {
        Screenshot("way_out_step_" + std::to_string(PlayerData::TutorialPlayGameStep));
      }
    }
    if (!FollowTheGuide()) Play(1);
  }
  EXPECT_FALSE(IsGuiding()) << "the guide ends";
  EXPECT_EQ(stepsShowingTheWayOut, (std::set<int>{7, 9})) << "the upgrade and the speed-up steps";
}

TEST_F(NewcomerFirstMinutes, FollowingTheHandReachesALevelFivePlaneWithoutLosingAWave) {
  Start();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(IsGuiding());
  float guideEnded = -1;
  while (Seconds() < 240.0f && levelFivePlane < 0) {
    if (FollowTheGuide()) continue;
    if (IsGuiding()) {
      Play(1);
      continue;
    }
    if (guideEnded < 0) {
      guideEnded = Seconds();
      Screenshot("guide_done");
    }
    PlayOn();
  }
  Screenshot("level_five");
  std::cout << "[figures] first merge " << firstMerge << " s (within 20), first coins " << firstCoins
            << " s, first coins earned by play " << firstEarned << " s (within 15), level-5 plane " << levelFivePlane << " s (within 240), waves lost while guided "
            << wavesLostGuided << " (0), after " << wavesLostAfter << "; guide over at " << guideEnded
            << " s; drags that did not merge " << swallowedDrags << "\n";

  EXPECT_GE(firstMerge, 0.0f);
  EXPECT_LE(firstMerge, 20.0f);
  EXPECT_GE(firstCoins, 0.0f);
  EXPECT_LE(firstCoins, 15.0f);
  EXPECT_GE(firstEarned, 0.0f) << "no coins earned by play";
  EXPECT_LE(firstEarned, 15.0f);
  EXPECT_GE(levelFivePlane, 0.0f) << "no level-5 plane in 4 minutes";
  EXPECT_EQ(wavesLostGuided, 0);
  EXPECT_TRUE(enemiesDuringGuide) << "the waves run while the guide shows the board";
  EXPECT_EQ(swallowedDrags, 0) << "every drag onto an equal plane merged";
  EXPECT_GT(guideEnded, 0.0f);
  // The welcome coins take no frame of their own; every later step is seen.
  for (int step = 1; step <= LastGuidedStep; ++step) EXPECT_TRUE(stepsSeen.contains(step)) << "step " << step;
  EXPECT_TRUE(PlayerData::IsTutorialCompleted(TutorialId::HowToPlayGame));
}

TEST_F(NewcomerFirstMinutes, ComingBackInTheMiddleOfTheGuideResumesItAndPaysNothingTwice) {
  Start();
  while (PlayerData::TutorialPlayGameStep < 6 && Seconds() < 60.0f) {
    if (!FollowTheGuide()) Play(1);
  }
  ASSERT_EQ(PlayerData::TutorialPlayGameStep, 6) << "the upgrade message is next";
  const double coins = PlayerData::Coins;
  ASSERT_LT(coins, TutorialManager::GiftCoins) << "the two planes were paid for";
  const int diamonds = PlayerData::Diamonds;
  Quit();

  Start();
  Play(150);
  ASSERT_TRUE(IsLineShown());
  EXPECT_EQ(guide->TextMessageDisplay_->text(), ApplicationLanguage::Text_description_tutorial_upgrade)
      << "the guide picks up where it was, not at its welcome";
  EXPECT_DOUBLE_EQ(PlayerData::Coins, coins) << "the welcome coins are not topped up again";
  while (IsGuiding() && Seconds() < 120.0f) {
    if (!FollowTheGuide()) Play(1);
  }
  EXPECT_FALSE(IsGuiding());
  EXPECT_LE(PlayerData::Diamonds, diamonds + 3) << "the speed-up's diamonds come once at most";
  Quit();

  Start();
  Play(120);
  EXPECT_FALSE(IsLineShown()) << "a finished guide stays finished";
  EXPECT_EQ(PlayerData::TutorialPlayGameStep, 0);
}

// The reward boxes keep landing while the guide runs, but never into the slots of the boxes it still
// asks the player to buy: a newcomer who leaves the hand waiting at the last tap-box step finds room
// for that box however long they wait, and buying it ends the guide without a full-hangar alert.
TEST_F(NewcomerFirstMinutes, TheRewardBoxesLeaveTheGuideTheSlotsItAsksToFill) {
  Start();
  while (PlayerData::TutorialPlayGameStep < LastGuidedStep && Seconds() < 90.0f) {
    if (!FollowTheGuide()) Play(1);
  }
  ASSERT_EQ(PlayerData::TutorialPlayGameStep, LastGuidedStep);
  ASSERT_GE(board->FreeSlotCount(), 1);
  Play(static_cast<int>(3.0f * UIGameManager::RewardBoxSeconds / FrameSeconds));
  EXPECT_EQ(board->FreeSlotCount(), 1) << "the reward boxes filled every slot but the guide's";
  const UIMessageManagerParts& messages =
      MessageManager::Instance->gameObject().GetComponent<UIMessageManager>()->Parts();
  while (IsGuiding() && Seconds() < 180.0f) {
    if (!FollowTheGuide()) Play(1);
    EXPECT_NE(messages.MessageText_->text(), ApplicationLanguage::Text_description_no_more_park);
  }
  EXPECT_FALSE(IsGuiding());
}

TEST_F(NewcomerFirstMinutes, AfterTheGuideAnIdlePlayerIsShownTheHandAgain) {
  Start();
  while (IsGuiding() && Seconds() < 60.0f) {
    if (!FollowTheGuide()) Play(1);
  }
  ASSERT_FALSE(IsGuiding());
  // The panels that waited for the guide (a new level, say) are closed; then nothing is pressed.
  Play(60);
  while (ClosePanel()) {
  }
  const float idleFrom = lastPress;
  while (!IsHandShown() && Seconds() - idleFrom < 60.0f) Play(1);
  ASSERT_TRUE(IsHandShown()) << "no hint in a minute without a press";
  EXPECT_GE(Seconds() - idleFrom, guide->TimeForRecallBack_ - 1.0f);
  Play(ReactionFrames);
  Screenshot("idle_hint");
  // A press while a wave ends or starts is the board's alone; the hint waits for the next.
  while (board->IsGameOverLoading() && IsHandShown()) Play(1);
  Tap(AnywhereOnScreen, 30);
  EXPECT_FALSE(IsHandShown()) << "a press sends the hint away";
}

// A returning player (the guide behind them) with coins for a dozen planes and one experience.
TEST_F(NewcomerFirstMinutes, BuysOpensMergesLevelsUpAndIsToldWhenTheBoardIsFull) {
  {
    engine::SqlitePreferences store(save.Path() / "preferences.db");
    store.SetString("PlayerCoins", "1000");
    store.SetInt("PlayerExp", 1);
    store.SetInt("TutorialId-1", 1);
  }
  Start();
  Play(30);
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(PlayerData::Level, 1);
  const int firstSlots = board->MaxNodeActive();

  for (int i = 0; i < firstSlots; ++i) Tap(hud_layout::TapBox);
  Play(30);
  EXPECT_FALSE(board->IsFreeIndexGrid()) << "a box on every open slot";
  EXPECT_LT(PlayerData::Coins, 1000.0) << "the planes were paid for";
  Screenshot("1_boxes");

  OpenBoxes();
  Screenshot("2_planes");
  ASSERT_EQ(Planes(), firstSlots);

  for (int merge = 0; merge < 2; ++merge) {
    const std::vector<engine::Vec2> pair = board->GetRandomFreeToUseItemNode();
    ASSERT_EQ(pair.size(), 2u) << "merge " << merge;
    EXPECT_TRUE(Drag(pair[0], pair[1]));
    Play(60);  // the star reaches the experience bar
    while (ClosePanel()) {
    }
  }
  EXPECT_EQ(Planes(), firstSlots - 2);
  EXPECT_EQ(PlayerData::Level, 2) << "1 saved + 1 + 1 experience fills the first level's 3";
  EXPECT_GT(board->MaxNodeActive(), firstSlots) << "the new level opens a slot";
  // Half a minute: the wave pays for its kills or takes its share for an enemy that got through.
  const double coinsAfterMerging = PlayerData::Coins;
  for (int wait = 0; wait < 1800 && PlayerData::Coins == coinsAfterMerging; ++wait) Play(1);
  EXPECT_NE(PlayerData::Coins, coinsAfterMerging) << "the wave moved the coins";
  Screenshot("3_level_up");

  for (int guard = 0; guard < 10 && board->IsFreeIndexGrid(); ++guard) Tap(hud_layout::TapBox);
  Play(30);
  OpenBoxes();
  ASSERT_FALSE(board->IsFreeIndexGrid());
  Tap(hud_layout::TapBox);
  const UIMessageManagerParts& messages =
      MessageManager::Instance->gameObject().GetComponent<UIMessageManager>()->Parts();
  EXPECT_TRUE(messages.TransformMessageHud_->gameObject().activeInHierarchy());
  EXPECT_EQ(messages.MessageText_->text(), ApplicationLanguage::Text_description_no_more_park);
  Screenshot("4_board_full");
}

}  // namespace
}  // namespace app
