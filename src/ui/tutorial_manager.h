#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vec2.h"
#include "foundation/singleton.h"
#include "foundation/tutorial_enums.h"

namespace engine {
class CanvasGroup;
class Routine;
class Text;
class Transform;
}  // namespace engine
class TutorialHandAnimation;

// What the guided first game needs of a panel it points into (the item shop, the speed-up dialog):
// whether the panel is open now, and the world positions of the button in it to press next and of
// its close button. The panel's set-up fills it, with calls that find the panel of whatever scene
// is loaded; a panel that is not in the game leaves them empty, and its step then ends after the
// press on its HUD button.
struct TutorialPanelHook {
  std::function<bool()> IsOpen;
  std::function<engine::Vec2()> PositionOfButton;
  std::function<engine::Vec2()> PositionOfClose;
};

// The guided first game and the idle hints. Its tools: a hand pointer that presses on, or slides
// between, points of the screen; a message board (a dimming mask, a picture and a speech panel)
// that shows localised lines one at a time, each dismissed by a press anywhere; and the two
// switches on the action bus that turn the HUD's panel buttons and the board's interaction off and
// on. Every step is a routine of its own that waits and resumes once per frame; others reach it
// through TutorialManagerExtension.
//
// Only HowToPlayGame is ever stored as completed. The guided first game also keeps the step it has
// reached (PlayerData::TutorialPlayGameStep), so that a game broken off resumes at the step that was
// running instead of replaying, and paying, the steps before it.
class TutorialManager final : public Singleton<TutorialManager> {
 public:
  static constexpr std::string_view ClipPress = "hand_press";
  static constexpr std::string_view ClipNormal = "hand_normal";
  static constexpr double GiftCoins = 1000.0;     // the balance the guide tops up to, or adds, at unit 0
  static constexpr float HandSlideSeconds = 1.0f;  // one slide of the hand between two planes

  // Scene data.
  TutorialHandAnimation* AnimationHand_ = nullptr;
  std::string AnimationPress_{ClipPress};
  std::string AnimationNormal_{ClipNormal};
  engine::Transform* TransformHand_ = nullptr;  // placed at screen points of world positions
  bool IsAutoTutorials = true;
  float TimeForRecallBack_ = 10.0f;  // s without a press before an idle hint
  engine::Transform* TransformBoardMessage_ = nullptr;
  engine::CanvasGroup* PanelMaskMessage_ = nullptr;
  engine::Transform* TransformCars_ = nullptr;  // the picture beside the speech panel
  engine::Transform* TransformMessagePanel_ = nullptr;
  engine::Text* TextMessageDisplay_ = nullptr;
  // The panels the guide points into, filled by their set-ups.
  static inline TutorialPanelHook ItemShop;
  static inline TutorialPanelHook SpeedUp;

  // State.
  TutorialEnums::TutorialId TutorialId_ = TutorialEnums::TutorialId::None;
  bool IsPostCompleted = false;  // the action a locked step asks for has happened
  bool IsTapAnyWhere = false;    // a press anywhere has happened
  float TimeRecall_ = 0.0f;      // s counted by the idle hints since the last press
  bool IsShowingMessage_ = false;

  void Awake() override;
  void OnDestroy() override;

  // Starts the idle hints when IsAutoTutorials.
  void InitSystem();
  // Starts the tutorial or step of id unless it is the one running (see the .cpp for each id).
  void ExecuteTutorial(TutorialEnums::TutorialId id);
  // Shows the lines one at a time; dropped while another sequence shows.
  void ExecuteMessage(std::vector<std::string> message);

  // The hand, at world positions.
  void SetHandPress(engine::Vec2 position);
  void SetHandNormal(engine::Vec2 position);
  // Slides from start to end in HandSlideSeconds, over and over.
  void SetHandMoving(engine::Vec2 start_position, engine::Vec2 end_position);
  void DisableHand();

  // How many boxes the guided first game still asks the player to buy, the running step's included:
  // each needs a free slot when its step comes. 0 while the guide does not run.
  int BoxesStillAsked() const;

  void SetStateCompleted(bool state) { IsPostCompleted = state; }
  void PostCompleted(TutorialEnums::TutorialId id);
  void PostTapAnyWhere();
  // Stores the running id as completed and goes idle; for a control to bind.
  void OnCompletedTutorial();

 private:
  // The routines (tutorial_steps.cpp, tutorial_message.cpp).
  engine::Routine GuidedFirstGame();
  engine::Routine GuidedStep(int step);
  // Runs a step started from outside, then leaves the manager idle.
  engine::Routine RunAsIdle(engine::Routine step);
  engine::Routine TouchBoxStep(bool locked);
  engine::Routine MergeStep(bool locked);
  engine::Routine TouchItemBackStep(bool locked);
  engine::Routine UpgradeItemsStep();
  engine::Routine SpeedUpStep();
  // Presses the HUD button of a panel, then, once the panel is open, gives the gift, presses the
  // button inside it and, while the panel stays open, its close button.
  engine::Routine PanelStep(engine::Vec2 hudButton, const TutorialPanelHook* panel, std::function<void()> gift);
  engine::Routine MessageSequence(std::vector<std::string> lines);
  // Lets the panels that asked to open during the last step (the unlock and level-up panels) open
  // now, one after another, and waits until the player has closed them.
  engine::Routine LetWaitingPanelsOpen();
  engine::Routine IdleHints();
  // The waiting conventions.
  engine::Routine OpeningWait();
  engine::Routine WaitWhileDialog();
  engine::Routine WaitForPress();
  engine::Routine WaitForAction();
  // Keeps the queued panels from opening over the guide's steps, or lets them open.
  static void HoldPanels(bool held);
  void Lock(bool ui, bool game) const;
  void Unlock(bool ui, bool game) const;
  void PlaceHand(engine::Vec2 position);
  void PlayHand(std::string_view clip);
};
