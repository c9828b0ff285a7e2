#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class TutorialManager;

// How the game scene wants its guided first game.
struct TutorialOptions {
  int sortOrder = 500;  // above the HUD and the panels the hand points into, under the alerts
  bool isAutoTutorials = true;
  float timeForRecallBack = 10.0f;  // s without a press before an idle hint
};

// Builds the guided first game: its canvas with the message board (the dimming mask, the pilot's
// picture and the speech panel with its line, all hidden) and the hand pointer (hidden), and the
// manager on managers, wired to them. The art comes from RegisterTutorialArt.
TutorialManager& BuildTutorial(engine::Engine& engine, engine::GameObject& managers, const TutorialOptions& options = {});
