/*
 * Counts player actions towards mission targets, pays claims and resets the daily kinds. Start
 * subscribes to the counted events, rebuilds the live list from PlayerData and starts a routine
 * that checks the clock. An event goes through HandleMissionEvent to SetQuantity, which saves the
 * count and marks a mission that reaches its target. A claim goes through OnGetReward, then
 * ClearData, then RefreshData, in that order, to load the next level. They all share Missions_,
 * and a pointer into it does not outlive a rebuild.
 */
#include "missions/mission_manager.h"

#include <algorithm>
#include <chrono>

#include "engine/format.h"
#include "engine/routine.h"
#include "foundation/action_manager_extension.h"
#include "foundation/game_config.h"
#include "foundation/mission_manager_extension.h"
#include "foundation/player_data.h"
#include "foundation/saturating.h"
#include "foundation/time_text.h"
#include "foundation/utc_time.h"
#include "missions/mission_texts.h"
#include "missions/reward_grants.h"

namespace {

using MissionId = MissionEnums::MissionId;
using ActionID = ActionEnums::ActionID;

constexpr float MissionCountdownStepSeconds = 1.0f;

// Every mission event the game posts and a mission can count: all but the tutorial's.
constexpr MissionId CountedMissions[] = {MissionId::Merge,       MissionId::GetBonus,    MissionId::ReachLevel,
                                         MissionId::Spin,        MissionId::ReachItems,  MissionId::UpgradeItem,
                                         MissionId::BuyItem,     MissionId::TapOnItem,   MissionId::TapOnBox};

// The midnight that begins the time's UTC day, so two times on the same date compare equal.
std::chrono::sys_days DayOf(engine::UtcTime time) { return std::chrono::floor<std::chrono::days>(time); }

}  // namespace

MissionManager::MissionManager(const MissionTables& tables)
    : DailyQuest(tables.DailyQuest), NormalQuest(tables.NormalQuest), Icons(tables.Icons) {}

void MissionManager::Start() {
  // Without this a second manager would subscribe as well, and each event would be counted twice
  // into the same save.
  if (!IsInstance()) return;
  for (const MissionId id : CountedMissions) {
    // The id is captured by value because the loop is over when the event arrives. The
    // subscriptions stay in Listeners_ until OnDestroy clears them.
    Listeners_.push_back(MissionManagerExtension::SubscribeMissionEvent(
        this, id, this, [this, id](const engine::Payload& payload) { HandleMissionEvent(payload, id); }));
  }
  RefreshSave();
  RefreshInstance();
  // Comes after RefreshSave, which may have just moved the reset date to today; the remaining time
  // is measured from that date.
  RefreshTime(true);
  PostCompleteMission();
}

void MissionManager::OnDestroy() {
  Listeners_.clear();
  Singleton::OnDestroy();
}

template <class Visit>
void MissionManager::ForEachKind(Visit&& visit) const {
  for (const MissionData& kind : DailyQuest) visit(kind);
  for (const MissionData& kind : NormalQuest) visit(kind);
}

const MissionData* MissionManager::KindOf(MissionId id) const {
  const MissionData* found = nullptr;
  ForEachKind([&](const MissionData& kind) {
    // Keeps the first match, as ForEachKind cannot be stopped early. The pointer leads into the
    // tables, so rebuilding Missions_ does not affect it.
    if (found == nullptr && kind.GetId() == id) found = &kind;
  });
  return found;
}

MissionManager::Mission* MissionManager::FindLive(MissionId id) {
  for (Mission& mission : Missions_) {
    if (mission.MissionId == id) return &mission;
  }
  return nullptr;
}

const MissionManager::Mission* MissionManager::GetMissionData(MissionId id) const {
  for (const Mission& mission : Missions_) {
    if (mission.MissionId == id) return &mission;
  }
  return nullptr;
}

int MissionManager::GetQuantity(MissionId id) const {
  const Mission* mission = GetMissionData(id);
  return mission != nullptr ? mission->Quantity : 0;
}

int MissionManager::GetQuantityTarget(MissionId id) const {
  const Mission* mission = GetMissionData(id);
  return mission != nullptr ? mission->MissionProperty.QuantityTarget : 0;
}

bool MissionManager::IsSameLevelTarget(MissionId id, int level) const {
  const Mission* mission = GetMissionData(id);
  return mission != nullptr && mission->MissionProperty.LevelTarget == level;
}

bool MissionManager::IsHaveMissionCompleted() const {
  return std::any_of(Missions_.begin(), Missions_.end(), [](const Mission& mission) {
    // The level test leaves out a mission whose record was not found, since the empty record has
    // level -1.
    return mission.MissionProperty.Level >= 0 && mission.MissionId != MissionId::None && mission.IsMax;
  });
}

bool MissionManager::IsMaxMission(MissionId id, int level) const {
  const MissionData* kind = KindOf(id);
  // A kind in neither list counts as exhausted, which keeps RefreshSave from making a live mission
  // for it.
  return kind == nullptr || kind->IsMaxLevel(level);
}

std::string MissionManager::GetDescription(MissionId id, const MissionData::MissionProperty& record) const {
  const std::string pattern = mission_texts::Description(id);
  return pattern.empty() ? std::string{} : engine::Format(pattern, record.QuantityTarget);
}

std::string MissionManager::GetTimeDailyQuest() const { return Helper::ConvertToTime(NextTimeForDailyQuest_); }

double MissionManager::SecondsSinceDailyReset() const {
  // Cut to midnight, so time runs from the start of the reset day and not from the moment the
  // reset happened to run.
  const engine::UtcTime lastReset = DayOf(Helper::ParseUtcTime(PlayerData::LastTimeDailyQuest_));
  return std::chrono::duration<double>(Helper::GetUtcTime() - lastReset).count();
}

// One hour into the reset day, 3600 is taken off MaxTimeForNextDailyQuest. An overdue reset is
// held at 0, the value on which DailyCountdown acts. IsUpdateTime_ keeps repeated calls from
// starting a second routine.
void MissionManager::RefreshTime(bool isUpdate) {
  // A clock set back before the last reset shows a whole day, not more.
  NextTimeForDailyQuest_ = std::clamp(GameConfig::MaxTimeForNextDailyQuest - SecondsSinceDailyReset(), 0.0,
                                      static_cast<double>(GameConfig::MaxTimeForNextDailyQuest));
  if (isUpdate && !IsUpdateTime_) {
    IsUpdateTime_ = true;
    Countdown_ = StartRoutine(DailyCountdown());
  }
}

// Runs for as long as the manager does, so that the day changes while the game is played, whatever
// is left of today's missions; the remaining time is read from the clock each second rather than
// counted down, so a pause, a slowed game or a jump of the clock cannot put it off.
engine::Routine MissionManager::DailyCountdown() {
  while (true) {
    co_await engine::WaitSeconds{MissionCountdownStepSeconds};
    RefreshTime(false);
    // Raised before the zero test, so listeners also get the text of the last moment before a
    // reset.
    OnUpdateTime.Raise(GetTimeDailyQuest());
    if (NextTimeForDailyQuest_ > 0.0) continue;
    RefreshSave();
    RefreshInstance();
    // Measures from the date RefreshSave has stored, so handlers of the events below read the new
    // remaining time and not zero.
    RefreshTime(false);
    ActionManagerExtension::PostActionEvent(this, ActionID::RefreshLayoutMission);
    PostCompleteMission();
  }
}

void MissionManager::RefreshSave() {
  const engine::UtcTime now = Helper::GetUtcTime();
  // Compares dates, not hours: a reset at 23:59 can be followed by another at 00:01. Only a later
  // day counts, so a second call on the same day, or a clock set back, leaves progress alone.
  if (DayOf(now) > DayOf(Helper::ParseUtcTime(PlayerData::LastTimeDailyQuest_))) {
    PlayerData::LastTimeDailyQuest_ = Helper::ToUtcDateString(now);
    PlayerData::SaveTimeDailyQuest();
    for (const MissionData& kind : DailyQuest) {
      PlayerData::SaveMissionLevel(kind.GetId(), 0);
      PlayerData::SaveMissionValue(kind.GetId(), 0);
    }
  }
  Missions_.clear();
  // This pass picks the ids with levels left and their saved counts, and the pass over the kinds
  // below fills in the records. Walking the ids and not the tables gives the list its id order.
  for (int key = 1; key < MissionEnums::GetSize(); ++key) {
    const auto id = static_cast<MissionId>(key);
    if (!IsMaxMission(id, PlayerData::GetMissionLevel(id))) {
      Missions_.push_back({.MissionProperty = {}, .MissionId = id, .Quantity = PlayerData::GetMissionValue(id)});
    }
  }
  ForEachKind([this](const MissionData& kind) {
    for (Mission& mission : Missions_) {
      if (mission.MissionId != kind.GetId()) continue;
      mission.MissionProperty = kind.GetMissionProperty(PlayerData::GetMissionLevel(kind.GetId()));
      // A save counted past a target the table has since lowered still waits to be claimed.
      mission.Quantity = std::min(mission.Quantity, mission.MissionProperty.QuantityTarget);
      // A count saved at 10 of 10 comes back ready to claim, so an unclaimed reward survives a
      // restart.
      mission.IsMax = mission.Quantity == mission.MissionProperty.QuantityTarget;
    }
  });
}

void MissionManager::RefreshInstance() {
  ForEachKind([this](const MissionData& kind) {
    const MissionId id = kind.GetId();
    const int level = PlayerData::GetMissionLevel(id);
    // A kind that is already live, or whose saved level is past its chain, is skipped, so a second
    // call in a row adds nothing.
    if (FindLive(id) != nullptr || kind.IsMaxLevel(level)) return;
    Missions_.push_back({.MissionProperty = kind.GetMissionProperty(level), .MissionId = id, .Quantity = 0});
  });
}

void MissionManager::SetQuantity(MissionId id, int amount) {
  Mission* mission = FindLive(id);
  // A mission waiting for its claim takes no more counts, so actions made meanwhile are not
  // carried into the next level.
  if (mission == nullptr || mission->IsMax || mission->MissionProperty.Level < 0) return;
  // At 9 of 10, adding 5 gives 14, which is cut back to 10 below. The saturating add keeps a huge
  // amount from overflowing before that cut.
  mission->Quantity = SaturatingAdd(mission->Quantity, amount);
  const bool reached = mission->Quantity >= mission->MissionProperty.QuantityTarget;
  if (reached) {
    mission->Quantity = mission->MissionProperty.QuantityTarget;
    mission->IsMax = true;
  }
  PlayerData::SaveMissionValue(id, mission->Quantity);
  if (reached) PostCompleteMission();
}

void MissionManager::HandleMissionEvent(const engine::Payload& /*payload*/, MissionId id) {
  SetQuantity(id, 1);
  // Posted after the count, so handlers read the new value. It goes out even when no live mission
  // has the id or the target was already reached.
  ActionManagerExtension::PostActionEvent(this, ActionID::UpdateMissionValue, static_cast<int>(id));
}

bool MissionManager::OnGetReward(MissionId id) {
  const Mission* mission = GetMissionData(id);
  if (mission == nullptr || !mission->IsMax) return false;
  // Copied: a reward's effect may post events that change the list.
  const std::vector<MissionData::MissionReward> rewards = mission->MissionProperty.MissionReward_;
  // The mission still has IsMax set while its rewards are paid, so an event set off by a reward is
  // not counted towards it. The mission pointer must not be used from here on, as the list may
  // have changed.
  for (const MissionData::MissionReward& reward : rewards) RewardGrants::Grant(*this, reward.RewardId, reward.Value, reward.Unit);
  OnGetRewardCompleted(id, 0);
  PostCompleteMission();
  return true;
}

void MissionManager::OnGetRewardCompleted(MissionId id, int /*level*/) {
  ClearData(id);
  RefreshData();
  ActionManagerExtension::PostActionEvent(this, ActionID::RefreshLayoutMission, static_cast<int>(id));
}

void MissionManager::ClearData(MissionId id) {
  for (auto mission = Missions_.begin(); mission != Missions_.end();) {
    // A mission short of its target is passed over, so a direct call of OnGetRewardCompleted
    // cannot skip a level.
    if (mission->MissionId != id || !mission->IsMax) {
      ++mission;
      continue;
    }
    // Claiming level 2 saves level 3. If the chain ends at 2, the mission leaves the list, and
    // erase already gives the next position; otherwise it is marked for RefreshData.
    const int level = SaturatingAdd(PlayerData::GetMissionLevel(id), 1);
    PlayerData::SaveMissionLevel(id, level);
    if (IsMaxMission(id, level)) {
      mission = Missions_.erase(mission);
    } else {
      mission->IsRefresh = true;
      ++mission;
    }
  }
}

void MissionManager::RefreshData() {
  ForEachKind([this](const MissionData& kind) {
    for (Mission& mission : Missions_) {
      if (mission.MissionId != kind.GetId() || !mission.IsRefresh) continue;
      // The saved count has to go back to 0 too, or the next RefreshSave would bring back the
      // count of the level just claimed.
      PlayerData::SaveMissionValue(mission.MissionId, 0);
      mission.Quantity = 0;
      mission.MissionProperty = kind.GetMissionProperty(PlayerData::GetMissionLevel(mission.MissionId));
      mission.IsMax = false;
      mission.IsRefresh = false;
      // Ends the visit of this kind only; ForEachKind goes on with the others.
      return;
    }
  });
}

void MissionManager::PostCompleteMission() const {
  ActionManagerExtension::PostActionEvent(this, ActionID::RefreshUICompleteMission);
}
