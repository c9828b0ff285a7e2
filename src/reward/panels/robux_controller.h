#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/subscription.h"
#include "foundation/dialog.h"
#include "ui/url_opener.h"

namespace engine {
class Text;
}
class DialogFrame;
class RewardSubPanel;

// The reward panel, one of the game's dialogs: the server balance and its exchange rate, a video to
// watch for coins, the redeem page (opened in the browser with the player's token) and the buttons
// of its three pages (invitation, missions, leaderboard). It shows what RobuxManager holds and
// follows its changes.
class RobuxController final : public engine::Component, public IDialog {
 public:
  using Text = const std::string&;

  RobuxController(DialogFrame& frame, UrlOpener opener) : Frame_(&frame), Opener_(opener) {}

  // The frame's title in the current language (the frame reads it at every opening).
  static inline std::string TitleText;

  // Scene data.
  RewardSubPanel* inviteFriendsPanel = nullptr;
  RewardSubPanel* achievementsPanel = nullptr;
  RewardSubPanel* leaderboardPanel = nullptr;
  engine::Text* playerCoins = nullptr;
  engine::Text* exchangeRate = nullptr;
  engine::Text* watchVideoLabel = nullptr;  // the video button's caption, or the cool-down left

  // The watch-video button was pressed.
  engine::Event<> OnClickShowRewardAd;
  // The page the redeem button opens: the account's link with its token.
  std::string reddemLink;

  void OpenReferralsPanel();
  void OpenAchievemnetsPanel();
  void OpenLeaderboardPanel();
  void ClosePanel();
  // A video for coins; inside the backend's cool-down the toast says how long is left instead.
  void WatchVideo();
  void RewardForWatchAd();
  void OpenReddemLink();
  void SetPlayerCoins(Text coins);
  void SetExchangRate(Text rate);
  void SetReddemLink(Text link, Text token);

  // What the close button, the back key and a tap outside do: the open page closes first, then
  // the panel.
  void CloseRequested();
  // Writes the texts of the current language; texts: (label, language key) of the panel's own.
  void RefreshLanguage();
  void Localise(engine::Text& label, std::string key) { Localised_.emplace_back(&label, std::move(key)); }

  // IDialog: opens and closes the panel in its frame.
  void EnableHud() override;
  void DisableHud() override;

  // Follows the account.
  void Awake() override;
  // Shows the account as it is now.
  void OnEnable() override;
  // The video button's caption follows the cool-down.
  void Update() override;

 private:
  RewardSubPanel* OpenPage() const;
  void RefreshWatchVideoLabel();

  DialogFrame* Frame_;
  UrlOpener Opener_;
  std::vector<std::pair<engine::Text*, std::string>> Localised_;
  int ShownCoolDownSeconds_ = -1;  // the seconds the caption shows; 0 for the button's own caption
  engine::Subscription CoinsListener_;
  engine::Subscription RateListener_;
  engine::Subscription LinkListener_;
  engine::Subscription TokenListener_;
};

// Text as it reads without its markup: the backend's exchange rate may carry <b> and the like.
std::string WithoutMarkup(std::string_view text);
