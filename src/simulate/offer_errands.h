#pragma once

#include <optional>

#include "simulate/errand.h"

// The offers a player who takes every video goes to the HUD for, each an errand through its panel,
// or nullopt when the game does not offer it now (the panel not in the scene or still locked, the
// boost's time full, no spin or finished mission waiting):
//   the diamond shop's free pack (the caller says when to look: the pack's lock is seen in the shop),
//   a speed-up video whenever one more fits under the speed-up's cap,
//   a more-cash video whenever its button takes one,
//   every lucky-wheel spin, a video first to unlock the spins when the wheel asks for one,
//   every finished mission's reward.
std::optional<Errand> TakeFreeDiamonds(int& videosWatched);
std::optional<Errand> TakeSpeedUp(int& videosWatched);
std::optional<Errand> TakeMoreCash(int& videosWatched);
std::optional<Errand> SpinWheel(int& videosWatched);
std::optional<Errand> ClaimMissions();
