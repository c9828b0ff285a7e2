#pragma once

namespace engine {
class Engine;
}
class RobuxController;
class UrlOpener;

// Builds the reward panel, hidden, in its dialog frame: the balance, the exchange rate, the
// watch-video and redeem buttons and the buttons of its three pages, with the pages themselves
// (invitation with its share button, missions in a scrolling list, leaderboard). The account
// (RobuxManager) must be in the scene first: the panel follows it, and it is handed the missions'
// list and row template. opener: how the redeem page opens. The art comes from RegisterDialogArt,
// RegisterHudArt, RegisterSettingArt and RegisterHouseAdArt.
RobuxController& BuildRewardPanel(engine::Engine& engine, const UrlOpener& opener);
