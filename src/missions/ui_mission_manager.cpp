/*
 * Shows the missions in two lists of ready-made rows and keeps them in step with the mission
 * manager. Opening the dialog and each layout event rebuild both lists from the live missions. A
 * change of value touches only the matching visible rows, and leads to a rebuild only if a row's
 * completed state flips. The number of daily rows shown decides whether the notice and the
 * countdown appear. The event listeners last from Start on, while the time listener is held only
 * between opening and closing.
 */
#include "missions/ui_mission_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_language.h"
#include "missions/mission_items.h"
#include "missions/mission_manager.h"
#include "missions/mission_texts.h"
#include "ui/dialog_frame.h"
#include "ui/sound_manager_extension.h"
#include "ui/view_parts.h"

namespace {

using view_parts::SetShown;

}  // namespace

UIMissionManager::UIMissionManager(DialogFrame& frame) : Frame_(&frame) {}

void UIMissionManager::Start() {
  // A duplicate instance must not listen, or two dialogs would answer the same events.
  if (!IsInstance()) return;
  Listeners_.push_back(ActionManagerExtension::SubscribeActionEvent<&UIMissionManager::HandleRefreshLayoutMission>(
      this, ActionEnums::ActionID::RefreshLayoutMission, this));
  Listeners_.push_back(ActionManagerExtension::SubscribeActionEvent<&UIMissionManager::HandleUpdateMissionValue>(
      this, ActionEnums::ActionID::UpdateMissionValue, this));
  InitDailyMission();
}

void UIMissionManager::EnableHud() {
  Frame_->Open(*this);
  InitDailyMission();
  RefreshLanguage();
  if (MissionManager* manager = MissionManager::Instance) {
    // Held in a member so that DisableHud can drop it by assigning an empty subscription.
    TimeListener_ = manager->OnUpdateTime.Subscribe<&UIMissionManager::HandleUpdateTime>(this);
    manager->RefreshTime(true);
    // Sets the text at once rather than waiting for the next time event.
    HandleUpdateTime(manager->GetTimeDailyQuest());
  }
}

void UIMissionManager::DisableHud() {
  Frame_->Close(*this);
  TimeListener_ = {};
}

void UIMissionManager::Close() {
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
  DisableHud();
}

void UIMissionManager::InitDailyMission() {
  const MissionManager* manager = MissionManager::Instance;
  if (manager == nullptr) return;
  QuantityDailyQuest_ = FillList(manager->DailyQuest, DailyMissionItems_);
  FillList(manager->NormalQuest, NormalMissionItems_);
  RefreshOutOfDailyQuest();
}

int UIMissionManager::FillList(const std::vector<MissionData>& kinds, const std::vector<MissionItems*>& rows) {
  // Dereferenced without a check, so the caller must have made sure the manager exists, as
  // InitDailyMission does.
  const MissionManager& manager = *MissionManager::Instance;
  std::vector<MissionItems*> shown;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    MissionItems& row = *rows[index];
    // Rows and kinds pair by index. With 5 rows and 3 kinds, the last 2 rows get no mission and
    // are hidden; so is a row whose kind has no live mission or a negative Level. Kinds beyond the
    // last row are not shown.
    const MissionManager::Mission* mission =
        index < kinds.size() ? manager.GetMissionData(kinds[index].GetId()) : nullptr;
    const bool visible = mission != nullptr && mission->MissionProperty.Level >= 0;
    if (row.gameObject().activeSelf() != visible) row.gameObject().SetActive(visible);
    if (!visible) continue;
    row.Fill(mission->MissionId, mission->MissionProperty, mission->Quantity);
    row.RefreshStatus(false);
    shown.push_back(&row);
  }
  // What can be claimed comes first; otherwise the table's order.
  std::stable_partition(shown.begin(), shown.end(), [](const MissionItems* row) { return row->IsCompletedMission; });
  for (std::size_t place = 0; place < shown.size(); ++place) {
    // Placed by position among the shown rows, so hidden ones leave no gap: at a step of 70 the
    // third shown row sits at y 140.
    shown[place]->transform().SetLocalPosition({0.0f, RowStep_ * static_cast<float>(place)});
  }
  return static_cast<int>(shown.size());
}

void UIMissionManager::RefreshOutOfDailyQuest() {
  const bool outOfMissions = QuantityDailyQuest_ == 0;
  // The flag marks the change to an empty list, so the time is refreshed once then and not on
  // every rebuild while the list stays empty.
  if (outOfMissions && !IsEnableNoticeOutOfDailyQuest) {
    IsEnableNoticeOutOfDailyQuest = true;
    if (MissionManager* manager = MissionManager::Instance) {
      manager->RefreshTime(true);
      HandleUpdateTime(manager->GetTimeDailyQuest());
    }
  } else if (!outOfMissions && IsEnableNoticeOutOfDailyQuest) {
    IsEnableNoticeOutOfDailyQuest = false;
  }
  SetShown(OutOfDailyQuest_, IsEnableNoticeOutOfDailyQuest);
  SetShown(TextTimeDailyReset_, IsEnableNoticeOutOfDailyQuest);
}

void UIMissionManager::RefreshLanguage() {
  if (OutOfDailyQuest_ != nullptr) OutOfDailyQuest_->SetText(ApplicationLanguage::Text_daily_quest_will_back);
  if (label_daily_quest != nullptr) label_daily_quest->SetText(ApplicationLanguage::Text_label_daily_quest);
  if (label_normal_quest != nullptr) label_normal_quest->SetText(mission_texts::Localize(mission_texts::LabelMilestones));
  for (MissionItems* row : DailyMissionItems_) row->RefreshLanguage();
  for (MissionItems* row : NormalMissionItems_) row->RefreshLanguage();
}

void UIMissionManager::HandleRefreshLayoutMission(const engine::Payload&) { InitDailyMission(); }

void UIMissionManager::HandleUpdateMissionValue(const engine::Payload& payload) {
  const MissionManager* manager = MissionManager::Instance;
  if (manager == nullptr) return;
  const auto id = static_cast<MissionEnums::MissionId>(payload.AsInt());
  bool moved = false;
  for (auto* rows : {&DailyMissionItems_, &NormalMissionItems_}) {
    for (MissionItems* row : *rows) {
      if (row->MissionId_ != id || !row->gameObject().activeSelf()) continue;
      // The old state is read before the new progress goes in, so that the comparison below can
      // see it flip.
      const bool wasComplete = row->IsCompletedMission;
      row->SetProcess(manager->GetQuantity(id));
      row->RefreshStatus(true);
      moved = moved || row->IsCompletedMission != wasComplete;
    }
  }
  // A row that has just been completed goes to the top of its list.
  if (moved) InitDailyMission();
}

void UIMissionManager::HandleUpdateTime(const std::string& text) {
  if (TextTimeDailyReset_ != nullptr) TextTimeDailyReset_->SetText(text);
}
