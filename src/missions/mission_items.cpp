/*
 * Keeps one row of the mission dialog in step with its mission and handles the claim tap. Fill
 * stores the id, record and target and then draws the count, rewards and texts, while SetProcess
 * and RefreshLanguage can later redraw their own part from what Fill kept. RefreshStatus has to
 * follow a change of the count, as Fill and SetProcess leave the completed flag and the button
 * alone. A claim is passed on to MissionManager, which decides whether it pays.
 */
#include "missions/mission_items.h"

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "foundation/application_manager.h"
#include "missions/mission_manager.h"
#include "missions/reward_grants.h"
#include "ui/message_manager.h"
#include "ui/sound_manager_extension.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetText;

}  // namespace

void MissionItems::Fill(MissionEnums::MissionId id, const MissionData::MissionProperty& record, int quantity) {
  MissionId_ = id;
  Record_ = record;
  // Set before SetProcess, which divides by the target and prints it.
  QuantityTarget_ = record.QuantityTarget;
  const MissionManager* manager = MissionManager::Instance;
  if (MissionIcon_ != nullptr && manager != nullptr) MissionIcon_->art.Set(manager->Icons.GetIcon(id));
  SetProcess(quantity);
  SetReward(record);
  RefreshLanguage();
}

void MissionItems::SetProcess(int current) {
  Quantity_ = current;
  if (ProcessMission_ != nullptr) {
    // A count of 3 with a target of 10 fills 0.3 of the bar; a target of 0 leaves it empty instead
    // of dividing by zero.
    ProcessMission_->SetFillAmount(QuantityTarget_ > 0 ? static_cast<float>(current) / static_cast<float>(QuantityTarget_)
                                                        : 0.0f);
  }
  SetText(ValueMission_, engine::Format("{0}/{1}", current, QuantityTarget_));
}

void MissionItems::SetReward(const MissionData::MissionProperty& record) {
  const auto& rewards = record.MissionReward_;
  ApplicationManager* app = ApplicationManager::Instance;
  // Walks the row's icon slots, not the rewards: with three slots and two rewards the third slot
  // is hidden. Slots in use are switched on again, as the level shown before may have paid fewer.
  for (std::size_t index = 0; index < MissionRewards_.size(); ++index) {
    const MissionReward& icon = MissionRewards_[index];
    const bool shown = index < rewards.size();
    if (icon.RewardIcon_ != nullptr) icon.RewardIcon_->gameObject().SetActive(shown);
    if (icon.RewardValue_ != nullptr) icon.RewardValue_->gameObject().SetActive(shown);
    if (!shown) continue;
    const MissionData::MissionReward& reward = rewards[index];
    if (icon.RewardIcon_ != nullptr) {
      icon.RewardIcon_->art.Set(app != nullptr ? app->GetIconReward(reward.RewardId) : std::string_view{});
    }
    if (app != nullptr) SetText(icon.RewardValue_, app->AppendFromUnit(reward.Value, reward.Unit));
  }
}

void MissionItems::RefreshStatus(bool announce) {
  const bool complete = QuantityTarget_ > 0 && Quantity_ == QuantityTarget_;
  // True only on the change from incomplete to complete, so a second refresh at 10 of 10 announces
  // nothing. The old flag has to be read before the next line overwrites it.
  const bool completedNow = complete && !IsCompletedMission;
  IsCompletedMission = complete;
  if (ClaimButton_ != nullptr) ClaimButton_->greyed = !complete;
  if (!completedNow || !announce) return;
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICompleteMission);
  if (MessageManager* messages = MessageManager::Instance) {
    messages->ShowNotice(ApplicationLanguage::Text_completed_mission,
                         MissionIcon_ != nullptr ? MissionIcon_->art : engine::ArtRef{});
  }
}

void MissionItems::RefreshLanguage() {
  const MissionManager* manager = MissionManager::Instance;
  if (manager != nullptr) SetText(DescriptionMission_, manager->GetDescription(MissionId_, Record_));
  SetText(ClaimLabel_, ApplicationLanguage::Text_label_claim);
}

void MissionItems::OnTouchReceiveReward() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  if (!IsCompletedMission) {
    if (ApplicationManager* app = ApplicationManager::Instance) app->AlertCompletedMission();
    return;
  }
  MissionManager* manager = MissionManager::Instance;
  if (manager == nullptr) return;
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ClaimReward);
  // The row's flag dates from its last RefreshStatus; OnGetReward checks the live mission again
  // and pays nothing if its target is not reached.
  manager->OnGetReward(MissionId_);
}
