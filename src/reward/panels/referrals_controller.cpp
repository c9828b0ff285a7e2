/*
 * Mirrors the account's invitation data into three labels and copies the link out of its label on
 * request. Awake subscribes to later changes, while OnEnable pulls the current values, which
 * covers data that came before the subscription.
 */
#include "reward/panels/referrals_controller.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/native_services.h"
#include "engine/ui/text.h"
#include "foundation/string_extensions.h"
#include "reward/robux_converter_manager.h"
#include "reward/robux_manager.h"
#include "ui/toast.h"

void ReferralsController::Awake() {
  RobuxManager* account = RobuxManager::Instance;
  // Without an account at this point the page never subscribes; OnEnable looks for one again at
  // each opening.
  if (account == nullptr) return;
  CodeListener_ = account->OnGetInvitationCode.Subscribe<&ReferralsController::SetInvititationCode>(this);
  LinkListener_ = account->OnGetInvitationLink.Subscribe<&ReferralsController::SetInvititationLink>(this);
  PlayersListener_ = account->OnGetInvitedPlayers.Subscribe<&ReferralsController::SetInvitedPlayers>(this);
}

void ReferralsController::OnEnable() {
  const RobuxManager* account = RobuxManager::Instance;
  if (account == nullptr) return;
  invitationCode->SetText(account->InvitationCode());
  invitationLink->SetText(account->InvitationLink());
  SetInvitedPlayers(account->InvitedPlayers());
}

void ReferralsController::SetInvititationCode(Text code) {
  engine::LogInfo("Invitation code: {0}", code);
  invitationCode->SetText(code);
}

void ReferralsController::SetInvititationLink(Text link) { invitationLink->SetText(link); }

// The count is used as text, unparsed: "3" becomes "3 FRIENDS".
void ReferralsController::SetInvitedPlayers(Text invitesNumber) {
  invitatedPlayers->SetText(invitesNumber + " FRIENDS");
}

void ReferralsController::ShareInvitationLink() {
  // What is shared is what the label shows, so an empty label means that no link has been set yet.
  const std::string& link = invitationLink->text();
  if (link.empty()) {
    NativeToast::Show(RobuxConverterManager::LinkNotReadyText);
    return;
  }
  // The reason for a failed copy goes to the log only; the player sees a general message.
  std::string why;
  if (native().CopyToClipboard(link, &why)) {
    NativeToast::Show(StringExtensions::Localize("Text_description_invitation_copied"));
    return;
  }
  engine::LogWarning("Could not copy the invitation link: {0}", why);
  NativeToast::Show(StringExtensions::Localize("Text_description_copy_failed"));
}
