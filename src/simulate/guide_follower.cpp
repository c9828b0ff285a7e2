#include "simulate/guide_follower.h"

#include <vector>

#include "board/game_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "foundation/player_data.h"
#include "simulate/board_hand.h"
#include "ui/tutorial_hand_animation.h"
#include "ui/tutorial_manager.h"

namespace {

constexpr engine::Vec2 AnywhereOnScreen{270, 300};  // over the field, clear of the HUD's buttons

bool IsShown(const engine::Transform* part) { return part != nullptr && part->gameObject().activeInHierarchy(); }

}  // namespace

bool GuideFollower::Follow(BoardHand& hand) {
  const TutorialManager* guide = TutorialManager::Instance;
  if (guide == nullptr || PlayerData::IsTutorialCompleted(TutorialEnums::TutorialId::HowToPlayGame)) return false;
  const bool line = IsShown(guide->TransformMessagePanel_) && guide->TextMessageDisplay_ != nullptr &&
                    !guide->TextMessageDisplay_->text().empty();
  const bool pointing = IsShown(guide->TransformHand_);
  if (!line && !pointing) {
    reacted_ = 0;
    return false;
  }
  if (++reacted_ < ReactionFrames) return true;
  reacted_ = 0;
  if (line) {
    hand.TapScreen(AnywhereOnScreen);
    return true;
  }
  const GameManager* board = GameManager::Instance;
  const bool pressing = guide->AnimationHand_ != nullptr && guide->AnimationHand_->IsPressing();
  if (pressing && (board == nullptr || board->IsFreeIndexGrid())) {
    hand.TapScreen(guide->TransformHand_->position());
    return true;
  }
  // The hand's drag, or a press the full board would refuse: a merge makes room, or else the
  // weakest plane goes to the delete area.
  if (board != nullptr) {
    const std::vector<engine::Vec2> pair = board->GetRandomFreeToUseItemNode();
    if (pair.size() == 2) {
      hand.Drag(pair[0], pair[1]);
    } else if (pressing) {
      hand.DeleteWeakest();
    }
  }
  return true;
}
