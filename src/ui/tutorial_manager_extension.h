#pragma once

#include "foundation/tutorial_enums.h"

namespace engine {
class Component;
}

// The front other features call to reach the guided first game. Every call takes the calling
// object, which it does not otherwise use, and does nothing when the scene has no TutorialManager,
// except where noted.
struct TutorialManagerExtension {
  // Starts the tutorial or step of id, unless it is the one running.
  static void ExecuteTutorial(const engine::Component* mono, TutorialEnums::TutorialId id);
  // How many boxes the guided first game still asks the player to buy (TutorialManager::BoxesStillAsked);
  // 0 without a manager.
  static int BoxesStillAsked(const engine::Component* mono);
  // Whether id is stored as completed; works without a manager.
  static bool IsTutorialCompleted(const engine::Component* mono, TutorialEnums::TutorialId id);
  // Stores id's completion (always), then tells the manager whether the waited-for action happened.
  static void SetStateTutorial(const engine::Component* mono, TutorialEnums::TutorialId id, bool isCompleted);
  // The action a waiting step of id asks for has happened; ignored unless id is running.
  static void PostCompletedTutorial(const engine::Component* mono, TutorialEnums::TutorialId id);
  // A press anywhere on the screen: ends a wait for a press and restarts the idle-hint count.
  static void PostTapAnyWhere(const engine::Component* mono);
};
