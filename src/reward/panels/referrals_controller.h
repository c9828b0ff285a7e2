#pragma once

#include <string>

#include "engine/subscription.h"
#include "reward/panels/reward_sub_panel.h"

namespace engine {
class Text;
}

// The invitation page: the player's invitation code and link, how many friends came, and a share
// button. On the desktop sharing puts the link on the clipboard, and the toast says so.
class ReferralsController final : public RewardSubPanel {
 public:
  using Text = const std::string&;

  ReferralsController(engine::Text& code, engine::Text& link, engine::Text& players)
      : invitationCode(&code), invitationLink(&link), invitatedPlayers(&players) {}

  engine::Text* invitationCode;
  engine::Text* invitationLink;
  engine::Text* invitatedPlayers;

  void SetInvititationCode(Text code);
  void SetInvititationLink(Text link);
  void SetInvitedPlayers(Text invitesNumber);
  // The share button's action.
  void ShareInvitationLink();

  // Follows the account's invitation data.
  void Awake() override;
  // Shows the account's invitation data as it is now.
  void OnEnable() override;

 private:
  engine::Subscription CodeListener_;
  engine::Subscription LinkListener_;
  engine::Subscription PlayersListener_;
};
