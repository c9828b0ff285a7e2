#pragma once

#include <string>
#include <vector>

#include "engine/payload.h"
#include "engine/subscription.h"
#include "foundation/dialog.h"
#include "foundation/singleton.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class DialogFrame;
class MissionData;
class MissionItems;

// The mission dialog: the daily missions with their progress and rewards, the countdown to new
// ones once today's are all claimed, and below them the missions that never reset. A row that
// reaches its target moves to the top of its list. Built by BuildMissionDialog: the manager sits on
// the scene's managers and shows its rows in a dialog frame. It opens from the HUD's mission button
// and closes from its close button, the back key or a tap outside.
class UIMissionManager final : public Singleton<UIMissionManager>, public IDialog {
 public:
  explicit UIMissionManager(DialogFrame& frame);

  // Scene data.
  engine::Transform* TransformHub_ = nullptr;               // the card
  engine::Transform* TransformViewDailyMission_ = nullptr;  // parent of the daily rows
  engine::Transform* TransformViewNormalMission_ = nullptr; // parent of the other rows
  engine::Text* OutOfDailyQuest_ = nullptr;
  engine::Text* TextTimeDailyReset_ = nullptr;
  engine::Text* label_daily_quest = nullptr;
  engine::Text* label_normal_quest = nullptr;
  float RowStep_ = 70.0f;  // pixels from one row to the next
  std::vector<MissionItems*> DailyMissionItems_;   // one per daily kind, in table order
  std::vector<MissionItems*> NormalMissionItems_;  // one per other kind
  int QuantityDailyQuest_ = 0;                     // daily rows shown
  bool IsEnableNoticeOutOfDailyQuest = false;      // the out-of-missions texts are shown

  void Start() override;

  // Registers as the open dialog, stops the board's touch, rebuilds the rows and follows the reset
  // countdown.
  void EnableHud() override;
  void DisableHud() override;
  // The close button: the tap sound, then DisableHud.
  void Close();

  DialogFrame& frame() const { return *Frame_; }

  // Fills one row per kind with a live mission, completed rows first, and hides the others.
  void InitDailyMission();
  // The out-of-missions texts and the countdown when no daily row is shown.
  void RefreshOutOfDailyQuest();
  void RefreshLanguage();

 private:
  // The rows of kinds filled from the live missions and placed; returns the rows shown.
  int FillList(const std::vector<MissionData>& kinds, const std::vector<MissionItems*>& rows);
  void HandleRefreshLayoutMission(const engine::Payload&);
  void HandleUpdateMissionValue(const engine::Payload& payload);
  void HandleUpdateTime(const std::string& text);

  DialogFrame* Frame_;
  engine::Subscription TimeListener_;
  // Last, so that the listeners go before anything they read.
  std::vector<engine::Subscription> Listeners_;
};
