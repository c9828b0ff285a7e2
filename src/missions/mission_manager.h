#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/payload.h"
#include "engine/routine_handle.h"
#include "engine/subscription.h"
#include "foundation/mission_enums.h"
#include "foundation/singleton.h"
#include "missions/mission_data.h"

namespace engine {
class Routine;
}

// The missions: counters of player actions, each with a target and rewards. It counts the mission
// events of the bus (MissionEventDispatcher), keeps the live missions and their saved progress,
// pays a claimed mission and opens the next level of its chain, and resets the daily kinds at the
// first moment of each UTC day, by the engine's clock: at start, and at the day change while the
// game runs (a countdown checks the clock every second).
//
// Posts on the action bus: UpdateMissionValue (the mission id) after each count,
// RefreshLayoutMission (the id after a claim, nothing after a daily reset) and
// RefreshUICompleteMission (after start-up, when a mission reaches its target, after a claim, after
// a reset), which the HUD's mission badge follows.
class MissionManager final : public Singleton<MissionManager> {
 public:
  struct Mission {
    MissionData::MissionProperty MissionProperty;  // the record of the current level
    MissionEnums::MissionId MissionId = MissionEnums::MissionId::None;
    int Quantity = 0;
    bool IsMax = false;      // the target is reached and the reward waits to be claimed
    bool IsRefresh = false;  // the level was just claimed: the next one is loaded next
  };

  // tables: the mission kinds, which must outlive the manager.
  explicit MissionManager(const MissionTables& tables);

  // Scene data. "MissionData" in the game's own words; the list is named for what it holds, as
  // a member may not share its class's name.
  const std::vector<MissionData>& DailyQuest;   // reset every UTC day, listed first in the dialog
  const std::vector<MissionData>& NormalQuest;  // never reset
  const MissionIcon& Icons;

  // The live missions, in the order of the mission ids.
  std::vector<Mission> Missions_;
  double NextTimeForDailyQuest_ = 0.0;  // s until the next daily reset
  bool IsUpdateTime_ = false;           // the reset countdown runs
  // The countdown's text (hours:minutes:seconds), once per second.
  engine::Event<const std::string&> OnUpdateTime;

  void Start() override;
  void OnDestroy() override;

  // Queries; 0 and nullptr when no live mission has the id.
  int GetQuantity(MissionEnums::MissionId id) const;
  int GetQuantityTarget(MissionEnums::MissionId id) const;
  const Mission* GetMissionData(MissionEnums::MissionId id) const;
  bool IsSameLevelTarget(MissionEnums::MissionId id, int level) const;
  // A live mission waits to be claimed: the HUD shows its badge.
  bool IsHaveMissionCompleted() const;
  // True unless a kind with the id has the level in its chain.
  bool IsMaxMission(MissionEnums::MissionId id, int level) const;
  // The mission's line, with its target; "" for a kind without one.
  std::string GetDescription(MissionEnums::MissionId id, const MissionData::MissionProperty& record) const;
  // The time to the next daily reset as hours:minutes:seconds.
  std::string GetTimeDailyQuest() const;
  // Recomputes the time to the next daily reset from the clock; with isUpdate, also starts the
  // countdown when it is not running.
  void RefreshTime(bool isUpdate);

  // Adds amount to the first live mission of id unless it has reached its target; at the target
  // it stops there and waits to be claimed. Saved.
  void SetQuantity(MissionEnums::MissionId id, int amount);

  // The claim of a mission: pays the rewards of the mission of id when it has reached its target,
  // then opens the next level of its chain. False, with nothing paid, when it has not.
  bool OnGetReward(MissionEnums::MissionId id);
  // Advances the claimed mission of id to its next level (level is not used).
  void OnGetRewardCompleted(MissionEnums::MissionId id, int level);

  // The daily reset when the UTC day has changed since the last one, then the live missions rebuilt
  // from the save.
  void RefreshSave();
  // Adds a fresh mission for every kind with levels left that has none live.
  void RefreshInstance();

 private:
  // The tables' kinds: daily first, then the others.
  template <class Visit>
  void ForEachKind(Visit&& visit) const;
  const MissionData* KindOf(MissionEnums::MissionId id) const;
  Mission* FindLive(MissionEnums::MissionId id);
  void ClearData(MissionEnums::MissionId id);
  void RefreshData();
  // Seconds from the last daily reset's midnight to now.
  double SecondsSinceDailyReset() const;
  engine::Routine DailyCountdown();
  void HandleMissionEvent(const engine::Payload&, MissionEnums::MissionId id);
  void PostCompleteMission() const;

  engine::RoutineHandle Countdown_{};
  // Last, so that the listeners go before anything they read.
  std::vector<engine::Subscription> Listeners_;
};
