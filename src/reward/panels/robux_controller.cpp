/*
 * Shows the account's balance, rate and redeem link, and turns the panel's buttons into ads, pages
 * and browser calls. The account's events and the reads in OnEnable feed the same setters, so a
 * panel opened late still shows current values. The video caption is polled from the converter's
 * cool-down on each update instead. A close request takes away an open page before the dialog
 * itself.
 */
#include "reward/panels/robux_controller.h"

#include <cctype>
#include <cmath>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "foundation/string_extensions.h"
#include "foundation/time_text.h"
#include "reward/panels/reward_sub_panel.h"
#include "reward/robux_converter_manager.h"
#include "reward/robux_manager.h"
#include "services/rewarded_ad.h"
#include "ui/dialog_frame.h"
#include "ui/toast.h"
#include "ui/web_pages.h"

// A '<' counts as a tag only when a '>' follows later and the next character is a letter or '/'.
// So "<b>5</b> < 6" becomes "5 < 6": the last '<' has no '>' after it and is kept.
std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
    const bool isTag = close != std::string_view::npos && close > at + 1 &&
                       (std::isalpha(static_cast<unsigned char>(text[at + 1])) != 0 || text[at + 1] == '/');
    if (isTag) {
      // Lands on the '>' itself; the loop's own step then moves past it.
      at = close;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

void RobuxController::Awake() {
  RobuxManager* account = RobuxManager::Instance;
  // Without an account at this moment nothing is subscribed, and the panel shows only what
  // OnEnable reads.
  if (account == nullptr) return;
  CoinsListener_ = account->OnGetPlayerCoins.Subscribe<&RobuxController::SetPlayerCoins>(this);
  RateListener_ = account->OnGetExchangeRate.Subscribe<&RobuxController::SetExchangRate>(this);
  // Both events carry the link and the token together, so one handler rebuilds the address
  // whichever of them changed.
  LinkListener_ = account->OnGetReddemLink.Subscribe<&RobuxController::SetReddemLink>(this);
  TokenListener_ = account->OnGetToken.Subscribe<&RobuxController::SetReddemLink>(this);
}

void RobuxController::OnEnable() {
  if (const RobuxManager* account = RobuxManager::Instance) {
    SetReddemLink(account->ReddemLink(), account->Token());
    SetPlayerCoins(account->PlayerCoins());
    SetExchangRate(account->ExchangeRate());
  }
  RefreshWatchVideoLabel();
}

void RobuxController::Update() { RefreshWatchVideoLabel(); }

void RobuxController::EnableHud() { Frame_->Open(*this); }

void RobuxController::DisableHud() { Frame_->Close(*this); }

void RobuxController::ClosePanel() { DisableHud(); }

void RobuxController::CloseRequested() {
  if (RewardSubPanel* page = OpenPage()) {
    page->ClosePanel();
  } else {
    ClosePanel();
  }
}

RewardSubPanel* RobuxController::OpenPage() const {
  for (RewardSubPanel* page : {inviteFriendsPanel, achievementsPanel, leaderboardPanel}) {
    if (page != nullptr && page->IsOpen()) return page;
  }
  return nullptr;
}

void RobuxController::OpenReferralsPanel() {
  if (inviteFriendsPanel != nullptr) inviteFriendsPanel->OpenPanel();
}

void RobuxController::OpenAchievemnetsPanel() {
  if (achievementsPanel != nullptr) achievementsPanel->OpenPanel();
}

void RobuxController::OpenLeaderboardPanel() {
  if (leaderboardPanel != nullptr) leaderboardPanel->OpenPanel();
}

void RobuxController::WatchVideo() {
  // Raised before the cool-down test, so listeners also hear of presses that are then refused.
  OnClickShowRewardAd.Raise();
  // The backend pays one video per cool-down: one watched inside it would earn nothing.
  if (const RobuxConverterManager* converter = RobuxConverterManager::Instance;
      converter && converter->NextReward > 0) {
    converter->TellCoolDown();
    return;
  }
  RewardedAd::Show(
      *this, [](RobuxController& self) { self.RewardForWatchAd(); }, ReadyCheck::Toast);
}

void RobuxController::RewardForWatchAd() {
  if (RobuxConverterManager* converter = RobuxConverterManager::Instance) converter->RewardPlayer();
}

void RobuxController::OpenReddemLink() {
  if (reddemLink.empty()) {
    NativeToast::Show(RobuxConverterManager::LinkNotReadyText);
    return;
  }
  ShowWebPage(Opener_, reddemLink);
}

void RobuxController::SetPlayerCoins(Text coins) {
  if (playerCoins != nullptr) playerCoins->SetText(coins + " COINS");
}

void RobuxController::SetExchangRate(Text rate) {
  if (exchangeRate != nullptr) exchangeRate->SetText(WithoutMarkup(rate));
}

void RobuxController::SetReddemLink(Text link, Text token) {
  // An empty link stays empty even when there is a token, because OpenReddemLink takes an empty
  // address to mean that no page is known yet.
  reddemLink = link.empty() ? std::string() : RobuxConverterManager::RedeemUrl(link, token);
}

void RobuxController::RefreshLanguage() {
  TitleText = StringExtensions::Localize("Text_label_reward_program");
  if (engine::Text* title = Frame_->title()) title->SetText(TitleText);
  for (const auto& [label, key] : Localised_) label->SetText(StringExtensions::Localize(key));
  // No cool-down gives -1, so the next refresh rewrites the caption in the new language even if
  // the seconds have not changed.
  ShownCoolDownSeconds_ = -1;
  RefreshWatchVideoLabel();
}

void RobuxController::RefreshWatchVideoLabel() {
  if (watchVideoLabel == nullptr) return;
  const RobuxConverterManager* converter = RobuxConverterManager::Instance;
  // Rounded up, so 0.2 seconds left still shows 1, and 0 appears only once the cool-down is over.
  const int secondsLeft =
      converter != nullptr && converter->NextReward > 0 ? static_cast<int>(std::ceil(converter->NextReward)) : 0;
  // Runs on every update, so the text is formatted and set only when the whole second changes.
  if (secondsLeft == ShownCoolDownSeconds_) return;
  ShownCoolDownSeconds_ = secondsLeft;
  watchVideoLabel->SetText(secondsLeft > 0
                               ? engine::Format(StringExtensions::Localize("Text_description_next_video_in"),
                                                Helper::ConvertToTime(secondsLeft))
                               : ApplicationLanguage::Text_label_watch_now);
}
