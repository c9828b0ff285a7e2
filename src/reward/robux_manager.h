#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/object_ref.h"
#include "engine/subscription.h"
#include "foundation/singleton.h"

class MissionController;
namespace engine {
class Transform;
}

// The player's reward account as the backend last sent it: balance, exchange rate, redeem link and
// token, invitation link, the merge interstitial chance and the server missions. It announces each
// change through its events, so the panels show what it holds, and it shows the earned-coins banner
// when the balance moves. Nothing of it is saved: a new login fills it at every start.
//
// Persistent across scene loads; a second copy destroys itself. Its scene references (the entry
// button, the panel, the mission rows' template and container) are handed in by the scene's set-up,
// and a later scene hands in its own.
class RobuxManager final : public Singleton<RobuxManager> {
 public:
  using Text = const std::string&;
  // Builds one mission row under the container (the row template).
  using MissionRowFactory = std::function<MissionController&(engine::Transform& container)>;

  // Scene data.
  engine::ObjectRef MainButton;         // the entry button: hidden until a login succeeds (SetMainButton)
  std::function<void()> MainPanel;      // opens the reward panel
  MissionRowFactory MissionObject;      // the row template
  engine::ObjectRef MissionsContainer;  // the rows' parent, inside the achievements' scrolling view

  // Raised by the setters below with the new value.
  engine::Event<Text> OnGetExchangeRate;
  engine::Event<Text> OnGetPlayerCoins;
  engine::Event<Text> OnGetInvitationCode;
  engine::Event<Text> OnGetInvitedPlayers;
  engine::Event<Text> OnGetInvitationLink;
  // (link, token), from either setter.
  engine::Event<Text, Text> OnGetReddemLink;
  engine::Event<Text, Text> OnGetToken;
  engine::Event<const nlohmann::json&> OnGetMissions;

  const std::string& ExchangeRate() const { return exchangeRate_; }
  void ExchangeRate(std::string value);
  const std::string& PlayerCoins() const { return playerCoins_; }
  void PlayerCoins(std::string value);
  const std::string& InvitationCode() const { return invitationCode_; }
  void InvitationCode(std::string value);
  const std::string& InvitedPlayers() const { return invitedPlayers_; }
  void InvitedPlayers(std::string value);
  const std::string& InvitationLink() const { return invitationLink_; }
  void InvitationLink(std::string value);
  const std::string& ReddemLink() const { return reddemLink_; }
  void ReddemLink(std::string value);
  const std::string& Token() const { return token_; }
  void Token(std::string value);
  // The last mission list received; null before the first.
  const nlohmann::json& Missions() const { return missions_; }
  void Missions(nlohmann::json value);
  // Percent (0 to 100) for the interstitial drawn when the board shows a plane level; 0 until login.
  float AdMergeChance = 0.0f;

  // The earned-coins banner's text, before and after the amount.
  static constexpr std::string_view EarnedPrefix = "You have earned ";
  static constexpr std::string_view EarnedSuffix = " coin(s)!";

  // The login answer: stores the account and shows the entry button.
  void SetUserData(Text token, Text coins, Text exchangeRate, Text homeLink, Text invitationLink,
                   Text interstitialAdChance);
  // A new balance (decimal text): the banner tells the difference from the last one, then
  // PlayerCoins changes. A balance that is not a whole number is logged and shows no banner.
  void SetPlayerCoins(Text coins);
  // The "rewardPlayer" answer; the cool-down is RobuxConverterManager's.
  void SetPlayerCoins(Text coins, Text nextReward);
  // A mission list: one row per entry, added under the rows of earlier lists.
  void SetMissions(const nlohmann::json& missions);
  // A row reached its goal; the last row of a list asks for the next list.
  void MissionCompleteHandler(Text title, bool isTheLast);
  // The entry button's action.
  void ShowMainPanel();
  // The scene's entry button, shown when a login has succeeded and hidden otherwise.
  void SetMainButton(engine::ObjectRef button);

  // Hides the entry button and listens to the backend (when it is in the scene).
  void Start() override;

 private:
  void ShowMainButton(bool shown);

  std::string reddemLink_;
  std::string exchangeRate_;
  std::string playerCoins_;
  std::string invitationCode_;
  std::string invitationLink_;
  std::string invitedPlayers_;
  std::string token_;
  nlohmann::json missions_;
  bool LoggedIn_ = false;
  // Each row's completion, for as long as the row lives.
  std::vector<engine::Subscription> MissionListeners_;
  // Last: the backend's events, which reach the state above.
  engine::Subscription LoginListener_;
  engine::Subscription WaveListener_;
  engine::Subscription MissionsListener_;
  engine::Subscription RewardListener_;
};
