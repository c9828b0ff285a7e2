#pragma once
// The missions over the HUD and the board (hud_board_fixture.h) at player level 4, where every
// mission counts: the mission manager and its dialog on a small table of their own, wired to the
// HUD as the game scene wires them, on the board's fake clock (2025-01-01 00:00:00 UTC).

#include <chrono>
#include <vector>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/preferences.h"
#include "foundation/mission_manager_extension.h"
#include "foundation/player_data.h"
#include "missions/mission_builder.h"
#include "missions/mission_data.h"
#include "missions/mission_items.h"
#include "missions/mission_manager.h"
#include "missions/reward_grants.h"
#include "missions/ui_mission_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/dialog_frame.h"
#include "ui/hud_board_fixture.h"

namespace mission_test {

using MissionId = MissionEnums::MissionId;
using RewardId = RewardEnums::RewardId;

// A chain whose levels have these targets, each paying `diamonds` diamonds.
inline MissionData Chain(MissionId id, std::vector<int> targets, int diamonds = 1) {
  std::vector<MissionData::MissionProperty> levels;
  for (const int target : targets) {
    levels.push_back({.Level = static_cast<int>(levels.size()),
                      .PlayerLevelUnlock = 0,
                      .QuantityTarget = target,
                      .LevelTarget = 0,
                      .MissionReward_ = {{.RewardId = RewardId::Diamonds, .Value = diamonds, .Unit = 0}}});
  }
  return MissionData(id, std::move(levels));
}

// Daily: merge (2 then 3, paying 3 diamonds), tap a plane (1), quick-buy (1). Never reset: level up,
// buy, upgrade, bonus and spin, each one level of 1.
inline MissionTables TestTables() {
  MissionTables tables;
  tables.DailyQuest = {Chain(MissionId::Merge, {2, 3}, 3), Chain(MissionId::TapOnItem, {1}),
                       Chain(MissionId::TapOnBox, {1})};
  tables.NormalQuest = {Chain(MissionId::ReachLevel, {1}), Chain(MissionId::BuyItem, {1}),
                        Chain(MissionId::UpgradeItem, {1}), Chain(MissionId::GetBonus, {1}),
                        Chain(MissionId::Spin, {1})};
  return tables;
}

class MissionsOverBoard : public hud_test::HudOverBoard {
 protected:
  MissionsOverBoard() {
    PlayerData::Level = 4;
    PlayerData::Diamonds = 0;
    PlayerData::Coins = 1e6;
    StartMissions();
  }


 public:
  // The mission manager and dialog, as a new start of the game builds them.
  void StartMissions() {
    if (managers_ != nullptr) {
      engine::Destroy(*managers_);
      engine::Destroy(dialog().frame().gameObject());
      scene.PlayFrames(1);
    }
    managers_ = &engine::CreateObject(scene.engine, "Mission Managers");
    managers_->AddComponent<MissionManager>(tables_);
    UIMissionManager& view = BuildMissionDialog(scene.engine, *managers_, tables_);
    hud->SetPanelOpener(HudPanel::Mission, [&view] { view.EnableHud(); });
    hud->IsHaveMissionCompleted = [] { return MissionManager::Instance->IsHaveMissionCompleted(); };
    scene.PlayFrames(1);
  }

  MissionManager& missions() const { return *MissionManager::Instance; }
  UIMissionManager& dialog() const { return *UIMissionManager::Instance; }
  engine::FakeClock& clock() { return static_cast<engine::FakeClock&>(engine::ClockOf(scene.engine)); }

  void Post(MissionId id) {
    MissionManagerExtension::PostMissionEvent(hud, id);
    scene.PlayFrames(1);
  }
  void Complete(MissionId id) {
    while (missions().GetQuantity(id) < missions().GetQuantityTarget(id)) Post(id);
  }
  // The row of id in the dialog; nullptr when it is hidden.
  MissionItems* Row(MissionId id) const {
    for (auto* rows : {&dialog().DailyMissionItems_, &dialog().NormalMissionItems_}) {
      for (MissionItems* row : *rows) {
        if (row->MissionId_ == id && row->gameObject().activeSelf()) return row;
      }
    }
    return nullptr;
  }
  void OpenDialog() {
    TapScreen(hud->panel_buttons[HudPanelIndex(HudPanel::Mission)].button->transform().position());
    PlaySeconds(DialogFrame::OpenSeconds + 0.05f);
  }
  void TapClaim(MissionId id) { TapScreen(Row(id)->ClaimButton_->transform().position()); }
  // A saved int; 0 when it was never written, as the game reads it.
  int Saved(const std::string& key) { return engine::PreferencesOf(scene.engine).GetInt(key, 0); }

  MissionTables tables_ = TestTables();
  engine::GameObject* managers_ = nullptr;
};

}  // namespace mission_test
