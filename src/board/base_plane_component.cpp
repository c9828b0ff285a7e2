/*
 * Carries a plane through its time in a slot: it takes its data, is placed in a row, is enabled,
 * tapped and disabled. The row given to SetIndex settles two things, whether laps pay and whether
 * the weapon runs. IsIdleGold guards the earnings, so that repeated enable or disable calls cannot
 * count one plane's profit twice. Both rewards start from profit per second times lap time and
 * grow by a power of the upgrade count.
 */
#include "board/base_plane_component.h"

#include <cmath>
#include <utility>

#include "board/board_prefabs.h"
#include "board/game_manager.h"
#include "board/item_node_data.h"
#include "combat/base_plane_moving.h"
#include "combat/earning_manager.h"
#include "combat/game_action_manager.h"
#include "combat/game_data.h"
#include "combat/game_idle_action.h"
#include "combat/weapon_behaviour.h"
#include "combat/weapon_data.h"
#include "engine/ease.h"
#include "engine/random.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/tweens.h"
#include "foundation/big_value_math.h"
#include "foundation/game_config.h"
#include "foundation/mission_manager_extension.h"
#include "foundation/tag_enums.h"
#include "ui/sound_manager_extension.h"

namespace {

constexpr float PlaneTalkChance = 0.25f;  // of a tap making the plane talk
constexpr float RecoilScale = 1.3f;    // of the plane's size at a volley
constexpr float RecoilSeconds = 0.1f;  // to settle back

void ShowImage(engine::SpriteRenderer* image, bool shown) {
  if (image != nullptr) image->SetEnabled(shown);
}

}  // namespace

NodeComponent& BasePlaneComponent::Init(const ItemNodeData* itemNodeData) {
  NodeComponent::Init(itemNodeData);
  ShowImage(sprite_renderer, true);
  if (weapon_behaviour != nullptr) {
    const GameData* data = GameData::Instance;
    const WeaponData* weapons = data != nullptr ? data->WeaponData : nullptr;
    weapon_behaviour->Init(weapons != nullptr ? weapons->GetWeapon(GetLevel()) : nullptr,
                           TagEnums::GetKey(TagEnums::TagId::Enemy));
    // The callback keeps a bare pointer to this plane, so the weapon must not call it once the
    // plane is destroyed.
    weapon_behaviour->OnShooter = [this] { WeaponBehaviourOnOnShooter(); };
  }
  SetStatePause(true, false);
  RefreshLevel();
  return *this;
}

NodeComponent& BasePlaneComponent::SetIndex(int xColumn, int yRow) {
  const GameManager* board = GameManager::Instance;
  // Row 0 stands in for the weapon row when there is no board. The refresh below is handed yRow
  // instead of reading YRow_, because the base class only learns the new row in the last line.
  IsIdleMinerGold = board != nullptr ? !board->IsBaseActiveWeapon(yRow) : yRow != 0;
  RefreshIndexActiveWeapon(yRow);
  return NodeComponent::SetIndex(xColumn, yRow);
}

NodeComponent& BasePlaneComponent::SetEnable() {
  IdleRegister();
  if (weapon_behaviour != nullptr) weapon_behaviour->Active();
  ShowImage(sprite_renderer, true);
  return *this;
}

NodeComponent& BasePlaneComponent::SetDisable() {
  SetDragged(false);
  IdleUnRegister();
  if (weapon_behaviour != nullptr) weapon_behaviour->DeActive();
  ShowImage(sprite_renderer, false);
  return *this;
}

NodeComponent& BasePlaneComponent::SetBusy(bool isBusy) {
  IsMinerGold = isBusy;
  return *this;
}

void BasePlaneComponent::SetDragged(bool isDragged) {
  if (sprite_renderer != nullptr) {
    sprite_renderer->sortingOrder = isDragged ? BoardSortingOrder::Dragged : BoardSortingOrder::Occupant;
  }
}

// A forced resume leaves the flag false although the weapon runs, so that a later (true, false)
// still counts as a change. For a plane held over row 2: the force resumes the weapon, then the
// drop's true differs from the flag and the row rule pauses it again.
void BasePlaneComponent::SetStatePause(bool state, bool force_resume_state) {
  if (force_resume_state) {
    if (weapon_behaviour != nullptr) weapon_behaviour->Resume();
    IsIdlePause = false;
    return;
  }
  if (state == IsIdlePause) return;
  IsIdlePause = state;
  if (state) {
    RefreshIndexActiveWeapon(YRow_);
  } else if (weapon_behaviour != nullptr) {
    weapon_behaviour->Pause();
  }
}

void BasePlaneComponent::RefreshIndexActiveWeapon(int row) {
  if (weapon_behaviour == nullptr) return;
  const GameManager* board = GameManager::Instance;
  const bool weaponRow = board != nullptr ? board->IsBaseActiveWeapon(row) : row == 0;
  if (weaponRow) {
    weapon_behaviour->Resume();
  } else {
    weapon_behaviour->Pause();
  }
}

void BasePlaneComponent::RefreshLevel() {
  NodeComponent::RefreshLevel();
  if (weapon_behaviour != nullptr) weapon_behaviour->RefreshLevelUpdated(level_upgrade);
}

void BasePlaneComponent::IdleRegister() {
  if (IsIdleGold || ItemNodeData_ == nullptr) return;
  // Set before the lap routine is registered, so IsStop() already answers false when the routine
  // first asks. It is set even when neither manager exists.
  IsIdleGold = true;
  if (GameIdleAction* laps = GameIdleAction::Instance) laps->RegisterIdle(*this, ItemNodeData_->PerCircleTime);
  if (EarningManager* earnings = EarningManager::Instance) {
    earnings->RegisterData(*ItemNodeData_);
    earnings->RefreshEarningLabel();
  }
}

void BasePlaneComponent::IdleUnRegister() {
  if (!IsIdleGold) return;
  IsIdleGold = false;
  if (GameIdleAction* laps = GameIdleAction::Instance) laps->UnRegisterIdle(*this);
  if (EarningManager* earnings = EarningManager::Instance) {
    // ItemNodeData_ must still be the data that was registered. Giving the plane other data while
    // it is registered would take a different profit out of the total.
    if (ItemNodeData_ != nullptr) earnings->UnRegisterData(*ItemNodeData_);
    earnings->RefreshEarningLabel();
  }
}

// With 5 a second, a lap time of 4, a coefficient of 1.5 and 2 upgrades, the base is 20 and the
// upgrades make it 20 x 2.25 = 45 before the bonuses, if FixNumber leaves so small a value alone.
// Without data the result is 0, not the minimum of 1.
void BasePlaneComponent::GetLapReward(double& value, int& unit) const {
  value = 0.0;
  unit = 0;
  if (ItemNodeData_ == nullptr) return;
  const ItemNodeData& data = *ItemNodeData_;
  value = static_cast<double>(data.ProfitPerSec * data.PerCircleTime);
  unit = data.ProfitPerSecUnit;
  Helper::FixNumber(value, unit);
  value *= static_cast<double>(std::pow(data.ProfitPerUpgradeCoefficient, static_cast<float>(level_upgrade)));
  if (const EarningManager* earnings = EarningManager::Instance) earnings->GetRealEarning(value, unit);
  // The minimum holds for unit 0 only; at a higher unit the unit carries the scale, so a value
  // under 1 is left as it is.
  if (value < 1.0 && unit == 0) value = 1.0;
}

void BasePlaneComponent::EarnCoins() {
  // The row is tested here and not at registration, so moving a plane between rows changes its pay
  // without registering it again.
  if (!IsIdleMinerGold) return;
  GameManager* board = GameManager::Instance;
  if (board == nullptr) return;
  double value = 0.0;
  int unit = 0;
  GetLapReward(value, unit);
  board->FxDisplayEarnCoin(value, unit, GetPosition());
  board->FxTapNode(gameObject());
}

void BasePlaneComponent::WeaponBehaviourOnOnShooter() {
  engine::GameObject& plane = gameObject();
  // The running tween is finished before the kick, so that a quick second volley does not leave
  // two tweens pulling at one scale, or an old one ending over the new size. OutBack overshoots,
  // so the plane dips a little under its normal size before it settles.
  tweens().Complete(plane);
  transform().SetLocalScale({RecoilScale, RecoilScale});
  tweens().Scale(plane, 1.0f, RecoilSeconds).SetEase(engine::Ease::OutBack);
}

// Same steps as the lap's pay, but with the tap percentage and without the earning bonuses. At a
// tenth, a base lap of 5 coins with no upgrades gives 0.5, which the minimum raises to 1.
void BasePlaneComponent::GetTapReward(double& value, int& unit) const {
  value = 0.0;
  unit = 0;
  if (ItemNodeData_ == nullptr) return;
  const ItemNodeData& data = *ItemNodeData_;
  value = static_cast<double>(data.ProfitPerSec * data.PerCircleTime * GameConfig::PercentCoinEarnFromHitItem);
  unit = data.ProfitPerSecUnit;
  Helper::FixNumber(value, unit);
  value *= static_cast<double>(std::pow(data.ProfitPerUpgradeCoefficient, static_cast<float>(level_upgrade)));
  Helper::FixUnit(value, unit);
  if (value < 1.0 && unit == 0) value = 1.0;
}

NodeComponent& BasePlaneComponent::TouchBusy() {
  // The link is cleared before anything else, so a second tap while the copy flies home finds
  // nothing to call back.
  BasePlaneMoving* moving = std::exchange(BasePlaneMoving_, nullptr);
  if (moving == nullptr) return *this;
  moving->UnRegister();
  if (GameManager* board = GameManager::Instance) board->SetItemBackToNode(GetIndexX(), GetIndexY(), *moving, *this);
  return *this;
}

NodeComponent& BasePlaneComponent::TouchHit() {
  GameManager* board = GameManager::Instance;
  if (board == nullptr) return *this;
  double value = 0.0;
  int unit = 0;
  GetTapReward(value, unit);
  const engine::Vec2 position = GetPosition();
  board->FxEarnCoin(value, unit, position);
  board->FxTapNode(gameObject());
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxTapCoins(position);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnItem);
  MissionManagerExtension::PostMissionEvent(this, MissionEnums::MissionId::TapOnItem);
  if (random().Value() < PlaneTalkChance) {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
  }
  return *this;
}
