#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "foundation/mission_enums.h"
#include "missions/mission_data.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

// One reward icon of a mission row: the reward's picture and its amount.
struct MissionReward {
  engine::Image* RewardIcon_ = nullptr;
  engine::Text* RewardValue_ = nullptr;
};

// One row of the mission dialog: the mission's icon and line, its progress bar with "count/target",
// its rewards and the claim button. Built by the dialog's builder; every scene reference may be
// missing, and what needs one skips it.
class MissionItems final : public engine::Component {
 public:
  // Scene data.
  engine::Image* ProcessMission_ = nullptr;   // the bar, filled count / target
  engine::Text* ValueMission_ = nullptr;      // "count/target"
  engine::Image* MissionIcon_ = nullptr;
  engine::Text* DescriptionMission_ = nullptr;
  engine::Transform* TransformReward_ = nullptr;  // parent of the reward icons
  engine::Button* ClaimButton_ = nullptr;         // greyed until the mission is complete
  engine::Text* ClaimLabel_ = nullptr;
  std::vector<MissionReward> MissionRewards_;  // as many as a level pays at most
  MissionEnums::MissionId MissionId_ = MissionEnums::MissionId::None;
  int Quantity_ = 0;
  int QuantityTarget_ = 0;
  bool IsCompletedMission = false;

  // Fills the row for a live mission: its line, target and progress, icon and rewards.
  void Fill(MissionEnums::MissionId id, const MissionData::MissionProperty& record, int quantity);
  // The progress: the bar and the "count/target" text.
  void SetProcess(int current);
  // One icon and amount per reward of record; the rest hidden.
  void SetReward(const MissionData::MissionProperty& record);
  // Marks the row complete when its count has reached the target or not complete; the claim button
  // follows. With announce, a row completed now refreshes the HUD's badge and a notice says so.
  void RefreshStatus(bool announce);
  // The line and the claim caption in the current language.
  void RefreshLanguage();

  // The claim button: the tap sound, then "finish the mission first" or the rewards paid.
  void OnTouchReceiveReward();

 private:
  MissionData::MissionProperty Record_;
};
