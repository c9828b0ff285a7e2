#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/subscription.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One server mission in the achievements' list: its title, the wave it asks for against the
// current one ("7/10"), its reward, and a "done" mark in place of the progress once the wave is
// reached. It follows every next wave of the board from the moment it is listed, whether or not the
// list has been opened.
class MissionController final : public engine::Component {
 public:
  using Text = const std::string&;

  // Scene data.
  engine::Text* missionTitle = nullptr;
  engine::Text* missionProgress = nullptr;
  engine::Text* missionReward = nullptr;
  engine::Image* missionIcon = nullptr;
  engine::GameObject* completeText = nullptr;  // shown once the mission is done

  // (title, IsLastMission) at each next wave from the one that reached the goal on.
  engine::Event<Text, bool> OnCompleteMission;

  // The row is the last of its list.
  bool IsLastMission() const { return IsLastMission_; }
  void IsLastMission(bool last) { IsLastMission_ = last; }

  // goal and progress: wave numbers as decimal text.
  void SetData(Text title, Text goal, Text reward, bool isCompleted, Text progress);
  // The board started wave `progress` (decimal text).
  void UpdateProgress(Text progress);
  // UpdateProgress from now on at every next wave of the board (when it is in the scene).
  void ListenToNextWave();

 private:
  void ShowCompleted();

  std::string goal_;
  bool IsLastMission_ = false;
  engine::Subscription NextWaveListener_;
};
