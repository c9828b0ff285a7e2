// The board's small effects: pulses, moves, the merge dance, coin texts and flights, the star.
#include <string>
#include <utility>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "combat/base_plane_moving.h"
#include "combat/fx_coin.h"
#include "combat/game_action_manager.h"
#include "combat/pool_extension.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/if_alive.h"
#include "engine/tween_builder.h"
#include "engine/tweens.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"
#include "foundation/vector.h"
#include "ui/sound_manager_extension.h"

namespace {

// Runs the board's short animations as tweens and hands control back through completion callbacks.
// Effects on a plane or other given object mostly finish its running tweens first, so that two do
// not drive one transform; texts, stars and sunshine are borrowed from pools. The touch code
// clears IsReady_ before a merge, a swap or a return and sets it again in the callback passed
// here, so a callback that never ran would leave the board deaf to presses. The coin effects also
// change the player's balance.
constexpr float MoveSeconds = 0.1f;
constexpr float PulseScale = 1.3f;
constexpr float PulseSeconds = 0.1f;
constexpr float AppearSeconds = 0.1f;
constexpr float MergeSpread = 1.0f;  // world units each plane swings out
// One leg of the swing. A merge goes out and back, so it takes 2 x 0.2 = 0.4 s.
constexpr float MergeSwingSeconds = 0.2f;
constexpr float StarSeconds = 0.5f;
constexpr float BoardShakeSeconds = 0.2f;
constexpr int BoardShakeVibrato = 10;

// Callbacks are optional here, and calling an empty std::function throws.
void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

// Posted after the balance has changed, so that a listener reading it sees the new total.
void PostCoinsChanged(const engine::Component* from) {
  ActionManagerExtension::PostActionEvent(from, ActionEnums::ActionID::RefreshUICoins);
}

}  // namespace

void GameManager::FxDisplayEarnCoin(double profit_earn, int profit_unit_earn, engine::Vec2 position) {
  if (ApplicationManager* application = ApplicationManager::Instance) {
    FxDisplayGold(position, application->AppendFromUnit(profit_earn, profit_unit_earn));
  }
  // Outside the check above: the amount is paid even when no text can be shown.
  Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, profit_earn, profit_unit_earn);
  PostCoinsChanged(this);
}

void GameManager::FxEarnCoin(double profit_earn, int profit_unit_earn, engine::Vec2 position) {
  GameActionManager* effects = GameActionManager::Instance;
  if (effects == nullptr) {
    // With no effects manager no coins fly, so nothing would pay on landing; the amount is added
    // and saved here instead.
    Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, profit_earn, profit_unit_earn);
    PlayerData::SaveCoins();
    PostCoinsChanged(this);
    return;
  }
  // The payment travels with the flying coins. Adding the amount here as well would count it
  // twice.
  effects->InstanceFxCoins(position, HudCoinsPosition(), profit_earn, profit_unit_earn);
  if (ApplicationManager* application = ApplicationManager::Instance) {
    effects->FxDisplayGold(position, "+" + application->AppendFromUnit(profit_earn, profit_unit_earn));
  }
}

void GameManager::FxDisplayGold(engine::Vec2 position, std::string_view value) {
  engine::GameObject* text = PoolExtension::GetPool(PoolEnums::PoolId::FxRaiseGold, true);
  if (text == nullptr) return;
  if (FXCoin* coin = text->GetComponent<FXCoin>()) {
    coin->Enable(position, value);
  } else {
    // An object without the coin component cannot show the text, so it goes straight back to its
    // pool.
    PoolExtension::SetPool(PoolEnums::PoolId::FxRaiseGold, *text);
  }
}

void GameManager::FxMoveNode(engine::Vec2 position, engine::GameObject& object, std::function<void()> onCompleted) {
  tweens().Complete(object);
  tweens().Move(object, position, MoveSeconds).OnComplete(std::move(onCompleted));
}

void GameManager::FxPutNode(engine::GameObject& object, std::function<void()> onCompleted) {
  FxTapNode(object, std::move(onCompleted));
}

void GameManager::FxTapNode(engine::GameObject& object, std::function<void()> onCompleted) {
  tweens().Complete(object);
  // The jump is immediate and only the way back is animated. It ends at scale 1, whatever scale
  // the object had before.
  object.transform().SetLocalScale({PulseScale, PulseScale});
  tweens()
      .Scale(object, 1.0f, PulseSeconds)
      .SetEase(engine::Ease::OutBack)
      // Handed on as it is: a lambda holding it is too big for std::function's own storage, and
      // every earning lap pulses its plane.
      .OnComplete(std::move(onCompleted));
}

void GameManager::FxAppear(engine::GameObject& object, std::function<void()> onCompleted) {
  tweens().Complete(object);
  // Zero scale is set at once, so the object is not seen at full size before it grows. OutBack
  // carries it slightly past 1 before it settles.
  object.transform().SetLocalScale({0.0f, 0.0f});
  tweens()
      .Scale(object, 1.0f, AppearSeconds)
      .SetEase(engine::Ease::OutBack)
      .OnComplete(std::move(onCompleted));
}

// Both planes start on the slot, part and meet again: with the slot at x = 2, target swings to 1
// and dragged to 3, then both return to 2. The lambdas keep references, so both objects must
// outlive the swing.
void GameManager::FxMergeTwo(engine::Vec2 position, engine::GameObject& target, engine::GameObject& dragged,
                             std::function<void()> onCompleted) {
  engine::Tweens& tweens = this->tweens();
  tweens.Complete(target);
  tweens.Complete(dragged);
  target.transform().SetLocalPosition(position);
  dragged.transform().SetLocalPosition(position);
  tweens.LocalMoveX(target, position.x - MergeSpread, MergeSwingSeconds).OnComplete([&tweens, &target, position] {
    tweens.LocalMoveX(target, position.x, MergeSwingSeconds);
  });
  tweens.LocalMoveX(dragged, position.x + MergeSpread, MergeSwingSeconds)
      .OnComplete([&tweens, &dragged, position, done = std::move(onCompleted)] {
        // Only the dragged plane's way back carries the callback, so it runs once, at the end of
        // the dance. Merge returns both planes to their pools in it, which must not happen
        // earlier.
        tweens.LocalMoveX(dragged, position.x, MergeSwingSeconds).OnComplete([done] { Call(done); });
      });
}

void GameManager::FXSunshine(engine::Vec2 position) {
  engine::GameObject* sunshine = PoolExtension::GetPool(PoolEnums::PoolId::FxSunshine, false);
  if (sunshine == nullptr) return;
  // Placed before it is activated, so it does not flash at the spot of its last use.
  sunshine->transform().SetPosition(position);
  sunshine->SetActive(true);
}

void GameManager::FxStarsExp(engine::Vec2 start, engine::Vec2 end, std::function<void()> onCompleted) {
  engine::GameObject* star = PoolExtension::GetPool(PoolEnums::PoolId::FxStarExp, false);
  if (star == nullptr) {
    // The merge grants its experience in this callback, so it has to run even when the pool gives
    // no star.
    Call(onCompleted);
    return;
  }
  tweens().Complete(*star);
  star->transform().SetPosition(start);
  star->SetActive(true);
  tweens().Move(*star, end, StarSeconds).OnComplete([star, end, done = std::move(onCompleted)] {
    // The callback runs as the star lands, before the star is pooled and the firework starts at
    // the same point.
    Call(done);
    PoolExtension::SetPool(PoolEnums::PoolId::FxStarExp, *star);
    if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxFireWork(end);
  });
}

void GameManager::FxShakeScale(engine::GameObject& object) {
  // Finishing an earlier wobble first keeps quick repeats from starting at a half-punched scale
  // and adding up.
  tweens().Complete(object);
  const engine::Vec2 punch{Vector::Vector3PunchScale.x, Vector::Vector3PunchScale.y};
  tweens().PunchScale(object, punch, BoardShakeSeconds, BoardShakeVibrato, 1.0f);
}

void GameManager::SetItemBackToNode(int indexX, int indexY, BasePlaneMoving& basePlaneMoving,
                                    NodeComponent& nodeComponent) {
  constexpr float BackSeconds = 0.2f;
  // Update ignores the board until the copy lands 0.2 s later, so no press can pick up the slot's
  // occupant in between.
  IsReady_ = false;
  const engine::Vec2 slot = GetPositionWithIndex(indexX, indexY);
  tweens()
      .Move(basePlaneMoving.gameObject(), slot, BackSeconds)
      .OnComplete(engine::IfAlive(*this, basePlaneMoving, nodeComponent,
                                  [indexX, indexY, slot](GameManager& board, BasePlaneMoving& moving, NodeComponent& node) {
                                    board.SetDisableNodeIconBack(indexX, indexY);
                                    board.SetDisableNodeIconItem(indexX, indexY);
                                    board.IsReady_ = true;
                                    node.SetEnable();
                                    // Press reads this flag: a busy occupant can only be tapped,
                                    // while a free one can be dragged again.
                                    node.SetBusy(false);
                                    node.SetPosition(slot);
                                    moving.ReturnToPools();
                                    SoundManagerExtension::PlayAudioSound(&board, AudioEnums::SoundId::PutItemsBack);
                                  }));
}
