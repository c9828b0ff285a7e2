/*
 * Follows a run by comparing the game's state with what was seen at the previous look, and turns
 * the differences into facts and CSV rows. Opened comes first, then Observe again and again, then
 * Closed; the facts run on across several openings. Observe gathers events as text until the next
 * row is written, measures how long nothing new happened, and hands over to WatchRow and
 * CheckWaveEnd, which share row_ to explain why a wave was lost.
 */
#include "simulate/run_recorder.h"

#include <algorithm>
#include <cstdio>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "combat/earning_manager.h"
#include "foundation/application_manager.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"
#include "missions/mission_manager.h"
#include "simulate/amount.h"
#include "ui/hud_panel.h"
#include "ui/ui_game_manager.h"

namespace {

// Indexed by the panel's number, so the order must match HudPanel; the assert below checks the
// count alone.
constexpr const char* PanelNames[] = {"shop",      "item shop", "equipment", "speed-up",     "Coca exchange",
                                      "diamond shop", "lucky wheel", "settings",  "missions", "more cash",
                                      "boosts",    "reward program"};
static_assert(std::size(PanelNames) == HudPanelCount);

// A merge in the weapon row empties a slot, and a new plane waits behind the row, for the few frames
// the hand takes to move; a gap that lasts longer than this was left by the player.
constexpr double MergeSeconds = 1.0;

// Row 0 is the weapon row. A slot that is open but empty or busy counts in open and not in filled,
// which is how a gap shows.
WeaponRowLook LookAtWeaponRow(const GameManager& board) {
  WeaponRowLook look;
  for (int x = 0; x < board.Column(); ++x) {
    if (board.IsOutOfMaxBase(x, 0)) continue;
    ++look.open;
    const NodeComponent* node = board.GetNodeInGrid(x, 0);
    if (node == nullptr || node->IsBusy()) continue;
    ++look.filled;
    // A weakest of 0 means no plane seen yet, so the first one sets it; a plain min would stay at
    // 0.
    look.weakest = look.weakest == 0 ? node->GetLevel() : std::min(look.weakest, node->GetLevel());
    look.strongest = std::max(look.strongest, node->GetLevel());
  }
  // The rows behind are searched for their best plane, to be held against the weapon row's
  // weakest.
  for (int x = 0; x < board.Column(); ++x) {
    for (int y = 1; y < board.Row(); ++y) {
      const NodeComponent* node = board.GetNodeInGrid(x, y);
      if (node != nullptr && !node->IsBusy()) look.bestBehind = std::max(look.bestBehind, node->GetLevel());
    }
  }
  return look;
}

// The boost factors running now.
int BoostsActive() {
  return (Contains::SpeedUpTimes > 0.0f ? 1 : 0) + (Contains::MultiRewardFromCoins > 0.0f ? 1 : 0) +
         (Contains::MultiRewardFromLuckyWheel > 0.0f ? 1 : 0);
}

// The levels of the mission chains, summed: it rises with every mission reward claimed (and falls
// when the daily ones start over).
int MissionLevels() {
  const MissionManager* missions = MissionManager::Instance;
  if (missions == nullptr) return 0;
  int levels = 0;
  // Levels below zero count as 0, so they cannot hide a gain in another chain.
  for (const MissionManager::Mission& mission : missions->Missions_) levels += std::max(mission.MissionProperty.Level, 0);
  return levels;
}

}  // namespace

RunRecorder::RunRecorder(std::ostream& csv, double samplePeriod) : csv_(csv), samplePeriod_(samplePeriod) {
  csv_ << Header << '\n';
}

// Clears what belongs to one sitting. With seen_ false the next Observe takes new baselines, so
// changes made while the game was closed are not reported as news. The facts and the quiet stretch
// carry on.
void RunRecorder::Opened(double now) {
  now_ = now;
  seen_ = false;
  inWaveEnd_ = false;
  row_ = {};
}

void RunRecorder::Observe(double now, double play) {
  // The quiet stretch is counted in play, so that a player away for hours is not "bored".
  const double dt = seen_ ? now - now_ : 0.0;
  now_ = now;
  play_ = play;
  facts_.runSeconds = now;
  facts_.playSeconds = play;
  if (!seen_) {
    seen_ = true;
    plane_ = PlayerData::LastLevelUnlocked;
    level_ = PlayerData::Level;
    exp_ = PlayerData::Exp;
    round_ = PlayerData::LevelRound;
    bestWave_ = PlayerData::HighLevelRound;
    missions_ = MissionLevels();
    // try_emplace keeps the time already stored, so a level seen in an earlier sitting holds its
    // first date.
    facts_.planeLevelAt.try_emplace(plane_, now);
    facts_.playerLevelAt.try_emplace(level_, now);
    WriteRow(true);
    nextSample_ = now + samplePeriod_;
    return;
  }
  // Experience or level moving for the first time since the baseline is taken as the first merge.
  if (!facts_.firstMerge && (PlayerData::Exp != exp_ || PlayerData::Level != level_)) {
    facts_.firstMerge = now;
    events_ += "first merge; ";
  }
  exp_ = PlayerData::Exp;
  // Steps one level at a time, so a jump from 5 to 7 records both 6 and 7 at this moment.
  while (plane_ < PlayerData::LastLevelUnlocked) {
    ++plane_;
    facts_.planeLevelAt.try_emplace(plane_, now);
    SomethingNew("plane " + std::to_string(plane_));
  }
  while (level_ < PlayerData::Level) {
    ++level_;
    facts_.playerLevelAt.try_emplace(level_, now);
    SomethingNew("level " + std::to_string(level_));
    const UIGameManager* hud = UIGameManager::Instance;
    for (std::size_t panel = 0; panel < HudPanelCount; ++panel) {
      const auto id = static_cast<HudPanel>(panel);
      // A panel is news at the exact level that unlocks it, and only if this HUD has it.
      if (HudPanelRequiredLevel(id) == level_ && hud != nullptr && hud->HasPanel(id)) {
        SomethingNew(std::string(PanelNames[panel]) + " opens");
      }
    }
  }
  if (PlayerData::HighLevelRound > bestWave_) {
    bestWave_ = PlayerData::HighLevelRound;
    SomethingNew("best wave " + std::to_string(bestWave_));
  }
  const int missions = MissionLevels();
  if (missions > missions_) SomethingNew("mission reward");
  // Taken over even when the sum fell, so that after the daily missions start over the next claim
  // is again seen as a rise.
  missions_ = missions;
  // Runs before CheckWaveEnd, so the frame in which a wave ends still counts in row_ when the loss
  // is described.
  WatchRow(dt);
  CheckWaveEnd();
  if (now >= nextSample_) {
    WriteRow(true);
    // Counted from now and not from the missed time, so a long gap between looks gives one row
    // instead of a burst.
    nextSample_ = now + samplePeriod_;
  }
}

void RunRecorder::Closed(double now) {
  now_ = now;
  // The stretch under way counts too, should nothing new ever end it.
  if (play_ - lastNew_ > facts_.longestQuiet) {
    facts_.longestQuiet = play_ - lastNew_;
    facts_.longestQuietEnd = now;
  }
  events_ += "game closed; ";
  WriteRow(false);
}

void RunRecorder::SomethingNew(const std::string& what) {
  // With the last news at 100 s of play and this one at 400 s, the stretch is 300 s. A second
  // event in the same look measures 0 and changes nothing.
  const double quiet = play_ - lastNew_;
  if (quiet > facts_.longestQuiet) {
    facts_.longestQuiet = quiet;
    facts_.longestQuietEnd = now_;
  }
  lastNew_ = play_;
  events_ += what + "; ";
}

// An end-of-wave sequence starts either because the round rose (cleared) or, with the round
// unchanged, because an enemy got through (lost).
void RunRecorder::CheckWaveEnd() {
  const GameManager* board = GameManager::Instance;
  const bool inWaveEnd = board != nullptr && board->IsGameOverLoading();
  // Acts on the first look of the sequence alone; inWaveEnd_ keeps later looks from counting the
  // same wave again.
  if (inWaveEnd && !inWaveEnd_) {
    if (PlayerData::LevelRound > round_) {
      ++facts_.wavesCleared;
    } else {
      WaveLoss loss = DescribeLoss();
      // The event text is put together before the loss is moved into the list, which may leave its
      // strings empty.
      events_ += "wave " + std::to_string(loss.wave) + " lost: " + loss.cause + ", " + loss.detail + "; ";
      facts_.losses.push_back(std::move(loss));
    }
  }
  // Held still during the sequence, so round_ remains the round that was being played when it
  // began.
  if (!inWaveEnd) round_ = PlayerData::LevelRound;
  if (inWaveEnd) row_ = {};  // the next wave is judged on its own
  inWaveEnd_ = inWaveEnd;
}

void RunRecorder::WatchRow(double dt) {
  const GameManager* board = GameManager::Instance;
  if (board == nullptr || inWaveEnd_) return;
  // Behind a panel that came on its own the wave stands still, and a gap in the row is no danger.
  const ApplicationManager* application = ApplicationManager::Instance;
  if (application != nullptr && application->IsUnaskedPanelOpen()) return;
  const WeaponRowLook look = LookAtWeaponRow(*board);
  RowWatch& watch = row_;
  // Each timer measures one unbroken spell and drops to 0 when the fault is gone. Two gaps of 0.7
  // s therefore stay under MergeSeconds, though together they last longer.
  watch.emptyNow = look.Full() ? 0.0 : watch.emptyNow + dt;
  watch.behindNow = look.StrongerBehind() ? watch.behindNow + dt : 0.0;
  if (watch.emptyNow > watch.longestEmpty) {
    // The look is stored along with the record, so the report shows the row as it was in its
    // longest gap.
    watch.longestEmpty = watch.emptyNow;
    watch.emptiest = look;
  }
  if (watch.behindNow > watch.longestBehind) {
    watch.longestBehind = watch.behindNow;
    watch.behind = look;
  }
  // Keeps the full row with the lowest weakest plane; open at 0 marks that none is stored yet.
  if (look.Full() && look.open > 0 && (watch.weakest.open == 0 || look.weakest < watch.weakest.weakest)) {
    watch.weakest = look;
  }
}

WaveLoss RunRecorder::DescribeLoss() const {
  // Needs a live board, which CheckWaveEnd has made sure of before calling.
  const WeaponRowLook now = LookAtWeaponRow(*GameManager::Instance);
  const RowWatch& watch = row_;
  WaveLoss loss{.at = now_, .wave = PlayerData::LevelRound, .neglected = true, .cause = {}, .detail = {}};
  char text[200];
  // The causes are tried in order, and a gap outranks a stronger plane left behind: with 5 s of
  // the first and 20 s of the second, the loss is put down to the gap.
  if (watch.longestEmpty > MergeSeconds) {
    loss.cause = "weapon row not full";
    std::snprintf(text, sizeof text, "%d of %d slots filled for %.0f s of the wave", watch.emptiest.filled,
                  watch.emptiest.open, watch.longestEmpty);
  } else if (watch.longestBehind > MergeSeconds) {
    loss.cause = "a stronger plane behind the weapon row";
    std::snprintf(text, sizeof text, "the row's weakest level %d, a level %d behind it for %.0f s of the wave",
                  watch.behind.weakest, watch.behind.bestBehind, watch.longestBehind);
  } else {
    loss.cause = "outgunned with the weapon row kept";
    loss.neglected = false;
    // Falls back on the row as it is now when no full row was stored during the wave.
    const WeaponRowLook& weakest = watch.weakest.open > 0 ? watch.weakest : now;
    std::snprintf(text, sizeof text, "the row full all wave, at its weakest levels %d-%d", weakest.weakest,
                  weakest.strongest);
  }
  loss.detail = text;
  return loss;
}

void RunRecorder::WriteRow(bool playing) {
  const EarningManager* earnings = EarningManager::Instance;
  const double perSecond = earnings != nullptr ? AsNumber(earnings->ProfitPerSec(), earnings->ProfitUnit()) : 0.0;
  // Relies on each event ending in a two-character separator; anything added to events_ must keep
  // to that.
  if (!events_.empty()) events_.resize(events_.size() - 2);  // the last "; "
  char numbers[256];
  // The values must stay in the order of the columns in Header, with the events as the last one.
  std::snprintf(numbers, sizeof numbers, "%.0f,%.4f,%.6g,%.6g,%d,%d,%d,%d,%d,%d,%d,", now_, now_ / 3600.0,
                AsNumber(PlayerData::Coins, PlayerData::CoinUnit), perSecond, PlayerData::Level,
                PlayerData::LastLevelUnlocked, PlayerData::HighLevelRound, PlayerData::LevelRound, PlayerData::Diamonds,
                BoostsActive(), playing ? 1 : 0);
  // Quoted because a loss's text contains commas, so event texts must hold no double quotes
  // themselves.
  csv_ << numbers << '"' << events_ << "\"\n";
  events_.clear();
  // Overwritten with each row, so after Closed they describe the end of the sitting.
  facts_.finalPlaneLevel = PlayerData::LastLevelUnlocked;
  facts_.finalPlayerLevel = PlayerData::Level;
  facts_.finalBestWave = PlayerData::HighLevelRound;
  facts_.finalDiamonds = PlayerData::Diamonds;
}
