#include "simulate/simulated_player.h"

#include <iterator>

#include "board/game_manager.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "simulate/strategy.h"
#include "ui/hud_layout.h"
#include "ui/hud_panel.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr int TopPlaneLevel = 30;
constexpr double StrayDialogSeconds = 3.0;  // a dialog the player did not open is closed after this

// A feature the strategies would use, with the HUD panel that shows whether it is in the game.
struct AwaitedAction {
  HudPanel panel;
  const char* action;
  bool needsVideos;
};

// Each of these is skipped until the simulator plays it: the summary says so, with whether the
// game has the feature yet.
constexpr AwaitedAction AwaitedActions[] = {
    {HudPanel::ItemShop, "buy the best-value plane in the item shop (buys the tap box's plane instead)", false},
    {HudPanel::SpeedUp, "watch the speed-up boost's video", true},
    {HudPanel::MoreCash, "watch the more-cash boost's video", true},
    {HudPanel::WheelLucky, "spin the lucky wheel", true},
    {HudPanel::Mission, "claim the daily missions", true},
    {HudPanel::EquipmentShop, "upgrade the equipment", false},
};

// Features of the game that a strategy meets without a HUD button to show them: named here while the
// game lacks them, so the summary says what the run could not include.
constexpr const char* AbsentFeatures[] = {
    "the guided first game: not in the game yet, it counts as done from the start",
    "offline revenue on return: not in the game yet, time away earns nothing",
};

}  // namespace

std::vector<std::string> SimulatedPlayer::SkippedActions(const Strategy& strategy) {
  std::vector<std::string> lines(std::begin(AbsentFeatures), std::end(AbsentFeatures));
  const UIGameManager* hud = UIGameManager::Instance;
  for (const AwaitedAction& awaited : AwaitedActions) {
    if (awaited.needsVideos && !strategy.watchesVideos) continue;
    if (!awaited.needsVideos && !strategy.buys) continue;
    const bool inGame = hud != nullptr && hud->HasPanel(awaited.panel);
    lines.push_back(std::string(awaited.action) +
                    (inGame ? ": skipped, the simulator does not play it yet" : ": skipped, not in the game yet"));
  }
  return lines;
}

void SimulatedPlayer::Frame(double now) {
  if (GameManager::Instance == nullptr || hand_.Step()) return;
  if (diamonds_.Continue(hand_, now)) return;
  tally_.videosWatched += diamonds_.watched;
  diamonds_.watched = 0;
  if (hand_.AnswerRatePrompt()) return;
  if (!hand_.BoardReady()) {
    CloseStrayDialog(now);
    return;
  }
  blockedSince_ = -1.0;
  if (hand_.OpenBox()) return;
  const int merges = hand_.merges;
  if (hand_.Merge(true)) {
    tally_.merges += hand_.merges - merges;
    return;
  }
  if (hand_.FillFrontRow()) return;
  if (strategy_.watchesVideos && diamonds_.Start(hand_, now)) return;
  if (strategy_.buys && BuyFromTapBox()) return;
  if (strategy_.deletesToMakeRoom && MakeRoom()) return;
  hand_.Wait(LookAgainFrames);
}

// The tap box sells the plane level the HUD offers at its growing price.
bool SimulatedPlayer::BuyFromTapBox() {
  const UIGameManager* hud = UIGameManager::Instance;
  const GameManager& board = *GameManager::Instance;
  if (hud == nullptr || !board.IsFreeIndexGrid()) return false;
  if (!Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, hud->price, hud->price_unit)) return false;
  hand_.TapScreen(hud_layout::TapBox);
  ++tally_.bought;
  return true;
}

// A full board that cannot merge keeps going by deleting its weakest plane above the tap box's
// level: the bought planes then merge up into the gap.
bool SimulatedPlayer::MakeRoom() {
  const UIGameManager* hud = UIGameManager::Instance;
  if (hud == nullptr || GameManager::Instance->IsFreeIndexGrid()) return false;
  if (!Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, hud->price, hud->price_unit)) return false;
  if (!hand_.DeleteWeakestBetween(hud->level_buying + 1, TopPlaneLevel)) return false;
  ++tally_.deleted;
  return true;
}

bool SimulatedPlayer::CloseStrayDialog(double now) {
  const ApplicationManager* application = ApplicationManager::Instance;
  if (application == nullptr || application->OpenDialog() == nullptr) {
    blockedSince_ = -1.0;
    return false;
  }
  if (blockedSince_ < 0.0) blockedSince_ = now;
  if (now - blockedSince_ < StrayDialogSeconds) return false;
  hand_.Back();
  blockedSince_ = -1.0;
  return true;
}
