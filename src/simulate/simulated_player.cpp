#include "simulate/simulated_player.h"

#include <algorithm>

#include "board/game_manager.h"
#include "boosts/bonus/bonus_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "simulate/errand_steps.h"
#include "simulate/offer_errands.h"
#include "simulate/reward_panel_errand.h"
#include "simulate/shop_errands.h"
#include "simulate/strategy.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr double StrayDialogSeconds = 3.0;    // a dialog no errand answers is closed after this
constexpr double RetryAfterFailure = 60.0;    // s before an errand the game did not answer is tried again
constexpr double ShopAgainSeconds = 5.0;      // s between two visits to the same shop page
constexpr double DiamondLookSeconds = 120.0;  // the free pack's wait

}  // namespace

std::vector<std::string> SimulatedPlayer::SkippedActions(const Strategy& strategy) {
  std::vector<std::string> lines;
  if (strategy.buys) {
    lines.emplace_back("the boosts panel's time jumps and the diamond offers (speed-up, wheel spins, offline x3): "
                       "not played, diamonds are kept");
  }
  return lines;
}

void SimulatedPlayer::Frame(double now) {
  if (GameManager::Instance == nullptr || hand_.Step()) return;
  if (errand_) {
    if (errand_->Continue(hand_, now)) return;
    EndErrand(now);
  }
  if (Begin(errand_steps::FinishShownAd(tally_.adsClosed), now)) return;
  if (guide_.Follow(hand_) || hand_.AnswerRatePrompt()) return;
  if (!hand_.BoardReady()) {
    Blocked(now);
    return;
  }
  Leave(now);
  if (Guided()) {
    tally_.guideStep = PlayerData::TutorialPlayGameStep;
    hand_.Wait(1);  // the guide shows its next step in a moment
    return;
  }
  if (!tally_.guideOverAt) tally_.guideOverAt = now;
  if (hand_.OpenBox()) return;
  if (KeepFrontRow()) return;
  // A row plane guards its column alone: while a gap stands, the player takes nothing that holds the
  // board (a bonus's panel, a video, a shop), for the wave's enemies walk down the open column.
  const bool rowKept = !hand_.FrontRowHasGap();
  if (rowKept && strategy_.tapsBonuses && TapBonus()) return;
  const int merges = hand_.merges;
  if (hand_.Merge(hand_.MergesWithinFrontRow())) {
    tally_.merges += hand_.merges - merges;
    return;
  }
  if (rowKept && strategy_.watchesVideos && TakeOffers(now)) return;
  if (rowKept && strategy_.buys && Shop(now)) return;
  if (strategy_.deletesToMakeRoom && MakeRoom()) return;
  hand_.Wait(LookAgainFrames);
}

// The weapon row before anything else: its strongest planes in it, a gap filled from behind it, or
// from the tap box when nothing stands behind. A chain of merges behind the row takes seconds of
// the wave, and a merge from behind still lands on the plane moved into the row.
bool SimulatedPlayer::KeepFrontRow() {
  return hand_.FillFrontRow() || (strategy_.buys && BuyForFrontRow());
}

void SimulatedPlayer::Leave(double now) {
  if (blockedSince_ >= 0.0 && now - blockedSince_ > StallSeconds) {
    ++tally_.stalls;
    tally_.longestStall = std::max(tally_.longestStall, now - blockedSince_);
  }
  blockedSince_ = -1.0;
}

bool SimulatedPlayer::Guided() {
  return TutorialManager::Instance != nullptr &&
         !PlayerData::IsTutorialCompleted(TutorialEnums::TutorialId::HowToPlayGame);
}

bool SimulatedPlayer::Begin(std::optional<Errand> errand, double now, double againAfter) {
  if (!errand) return false;
  const auto wait = notBefore_.find(errand->name());
  if (wait != notBefore_.end() && now < wait->second) return false;
  ++tally_.errands[errand->name()];
  errand_ = std::move(errand);
  againAfter_ = againAfter;
  errand_->Continue(hand_, now);
  return true;
}

void SimulatedPlayer::EndErrand(double now) {
  const std::string& name = errand_->name();
  const bool failed = errand_->Failed();
  if (failed) ++tally_.failedErrands[name];
  notBefore_[name] = now + (failed ? RetryAfterFailure : againAfter_);
  if (name == RewardPanelVideoErrand) panelVideoRefused_ = failed;
  errand_.reset();
}

// A panel that opened on its own is answered; a dialog no errand knows is closed with the back key
// after a moment. Held longer than StallSeconds, the board counts as stalled when it comes back.
void SimulatedPlayer::Blocked(double now) {
  if (blockedSince_ < 0.0) blockedSince_ = now;
  // A video holds the board for seconds: not while a gap in the weapon row stands.
  const bool withVideo = strategy_.watchesVideos && !panelVideoRefused_ && !hand_.FrontRowHasGap();
  if (Begin(AnswerRewardPanel(withVideo, tally_.videosWatched), now)) return;
  const ApplicationManager* application = ApplicationManager::Instance;
  if (application == nullptr || application->OpenDialog() == nullptr) return;
  if (now - blockedSince_ < StrayDialogSeconds) return;
  hand_.Back();
}

bool SimulatedPlayer::TakeOffers(double now) {
  int& videos = tally_.videosWatched;
  if (Begin(TakeSpeedUp(videos), now) || Begin(TakeMoreCash(videos), now) || Begin(SpinWheel(videos), now) ||
      Begin(ClaimMissions(), now)) {
    return true;
  }
  if (now < nextDiamondLook_) return false;
  nextDiamondLook_ = now + DiamondLookSeconds;
  return Begin(TakeFreeDiamonds(videos), now);
}

bool SimulatedPlayer::Shop(double now) {
  return Begin(BuyBestValuePlanes(tally_.bought), now, ShopAgainSeconds) ||
         Begin(UpgradeEquipment(tally_.upgrades), now, ShopAgainSeconds);
}

bool SimulatedPlayer::TapBonus() {
  const BonusManager* bonus = BonusManager::Instance;
  if (bonus == nullptr || !bonus->is_enabled_bonus_currency || bonus->transform_bonus_coins == nullptr) return false;
  hand_.TapWorld(bonus->transform_bonus_coins->position());
  ++tally_.bonusesTapped;
  return true;
}

// A gap in the weapon row that no plane on the board can fill is filled from the tap box before
// anything but the row itself: the player keeps the row full while the wave comes on.
bool SimulatedPlayer::BuyForFrontRow() {
  const UIGameManager* hud = UIGameManager::Instance;
  if (hud == nullptr || hud->transform_box == nullptr || hud->level_buying == 0 || !hand_.FrontRowHasGap()) return false;
  if (!Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, hud->price, hud->price_unit)) return false;
  hand_.TapScreen(hud->transform_box->position());
  ++tally_.bought;
  return true;
}

// A full board that cannot merge, with the coins for the tap box's plane (the level last bought),
// keeps going by deleting its weakest plane below that level, which a purchase outweighs; with none
// below, its weakest above it, so that the bought planes merge up into the gap.
bool SimulatedPlayer::MakeRoom() {
  const UIGameManager* hud = UIGameManager::Instance;
  if (hud == nullptr || GameManager::Instance->IsFreeIndexGrid()) return false;
  if (!Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, hud->price, hud->price_unit)) return false;
  if (!hand_.DeleteWeakestBetween(1, hud->level_buying - 1) &&
      !hand_.DeleteWeakestBetween(hud->level_buying + 1, BoardHand::TopPlaneLevel)) {
    return false;
  }
  ++tally_.deleted;
  return true;
}
