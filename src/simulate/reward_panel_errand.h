#pragma once

#include <optional>

#include "simulate/errand.h"

// The panels that open on the player without being asked for (level up, new plane, welcome back)
// and the bonus balloon's video offer: whichever is open is answered as a player keen to go on
// answers it, once its entry is over: with its video when withVideo (the reward doubled, x7), with
// its plain button otherwise; then the player waits for it to close. nullopt when none is open.
inline constexpr const char* RewardPanelVideoErrand = "reward panel's video";
std::optional<Errand> AnswerRewardPanel(bool withVideo, int& videosWatched);
