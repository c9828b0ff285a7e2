/*
 * Runs the life an enemy shares with the others of its base: Init resets it, IUpdate moves it,
 * IRenderer shows the move, and OnHit wears its hit points down until it breaks and pays gold.
 * IsUpdate means the enemy is in play, and IsRenderer passes one finished move from IUpdate to
 * IRenderer. The ways out here go through ReturnToPools before telling EnemyManager, each with its
 * own call.
 */
#include "combat/enemy_behaviour.h"

#include <algorithm>

#include "board/game_manager.h"
#include "combat/earning_manager.h"
#include "combat/enemy_data.h"
#include "combat/enemy_manager.h"
#include "combat/pool_extension.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene/world_text.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "foundation/action_manager_extension.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/player_data.h"

void EnemyBehaviour::Init(engine::Vec2 position_start) {
  position = position_start;
  transform().SetPosition(position);
  IsUpdate = true;
  IsRenderer = false;
  // A template back from its pool starts above the field again, out of reach like a fresh one, and
  // with no body yet: bullets fly past it under the HUD's strip rather than vanish into it.
  IsActiveHit = false;
  if (rigidBody2D != nullptr) rigidBody2D->SetEnabled(false);
  const float fastest = enemy_data != nullptr ? enemy_data->SpeedMoving : 0.0f;
  // Enemies of one template fall at different speeds: a SpeedMoving of 3 gives between 1 and 3.
  target_speed_moving = random().Range(fastest / 3.0f, fastest);
  // Drawn before the hit points, which scale with it, and kept for the gold paid on breaking. An
  // Hp of 10 with coefficient 1.5 at level 4 gives 60.
  level_round_enemy = DrawLevelRound();
  hp = enemy_data != nullptr
           ? static_cast<double>(enemy_data->Hp * enemy_data->HpCoefficient * static_cast<float>(level_round_enemy))
           : 0.0;
  hp_unit = enemy_data != nullptr ? enemy_data->HpUnit : 0;
  Helper::FixUnit(hp, hp_unit);
  RefreshText();
}

int EnemyBehaviour::DrawLevelRound() const { return PlayerData::LevelRound; }

// The division drops the fraction, so round 9 draws from 4 upwards. In round 1 the lower bound is
// 0, and the floor of 1 keeps hit points and gold from being multiplied by zero.
int EnemyBehaviour::DrawLevelFromLowerHalfOfRound() const {
  const int round = PlayerData::LevelRound;
  return std::max(random().Range(round / 2, round), 1);
}

void EnemyBehaviour::IUpdate() {
  if (!IsUpdate) return;
  // Tested on the position before this frame's move. Once set, the flag holds until the next Init,
  // so the body is enabled once per life; without a board the enemy can be hit at once.
  if (!IsActiveHit) {
    const GameManager* board = GameManager::Instance;
    IsActiveHit = board == nullptr || board->IsActiveGetHit(position.y);
    if (IsActiveHit && rigidBody2D != nullptr) rigidBody2D->SetEnabled(true);
  }
  speed_moving = time().deltaTime * target_speed_moving;
  Move(speed_moving);
  IsRenderer = true;
}

void EnemyBehaviour::IRenderer() {
  if (!IsRenderer) return;
  // Cleared first, so each move is drawn at most once.
  IsRenderer = false;
  transform().SetPosition(position);
  const GameManager* board = GameManager::Instance;
  if (board != nullptr && board->IsOutSiteDown(position.y)) OnBelowField();
}

void EnemyBehaviour::OnHit(double damage, int damageUnit) {
  // Back in its pool, or still above the field.
  if (!IsUpdate || !IsActiveHit) return;
  Helper::MinusValue(hp, hp_unit, damage, damageUnit, hp, hp_unit);
  // A remainder under 1 at the lowest unit counts as broken, so 0.4 left does not keep an enemy
  // alive.
  if (hp < 1.0 && hp_unit == 0) {
    OnBreak();
  } else {
    OnDamaged();
  }
  RefreshText();
}

// The gold is paid before the object goes back to its pool. ReturnToPools clears IsUpdate, so
// another hit in the same frame is ignored by OnHit and cannot pay twice.
void EnemyBehaviour::OnBreak() {
  InstanceDropGold();
  ReturnToPools();
  if (EnemyManager* manager = EnemyManager::Instance) manager->AlterDestroyEnemy(*this);
  Explode();
}

void EnemyBehaviour::GetGoldDrop(double& value, int& unit) const {
  value = 0.0;
  unit = 0;
  if (enemy_data == nullptr) return;
  value =
      static_cast<double>(enemy_data->GoldDrop * enemy_data->GoldCoefficient * static_cast<float>(level_round_enemy));
  unit = enemy_data->GoldDropUnit;
}

void EnemyBehaviour::InstanceDropGold() {
  double value = 0.0;
  int unit = 0;
  GetGoldDrop(value, unit);
  // Without an EarningManager the amount is paid without bonuses.
  if (const EarningManager* earnings = EarningManager::Instance) earnings->GetRealEarning(value, unit);
  // Written as a negation so that a NaN amount stops here too, instead of reaching the balance.
  if (!(value > 0.0)) return;  // nothing to pay, nothing to show
  GameManager* board = GameManager::Instance;
  ApplicationManager* application = ApplicationManager::Instance;
  // Only the floating text depends on these two; the coins below are added either way.
  if (board != nullptr && application != nullptr)
    board->FxDisplayGold(position, application->AppendFromUnit(value, unit));
  Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, value, unit);
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
}

void EnemyBehaviour::RefreshText() {
  ApplicationManager* application = ApplicationManager::Instance;
  if (EnemyValue == nullptr || application == nullptr) return;
  EnemyValue->SetText(application->AppendFromUnit(hp, hp_unit));
}

void EnemyBehaviour::AlterRefresh() {
  ReturnToPools();
  if (EnemyManager* manager = EnemyManager::Instance) manager->AlterRefreshEnemy(*this);
}

// Leaves the wave as destroyed, but without the gold and the explosion of OnBreak.
void EnemyBehaviour::AlterDestroy() {
  ReturnToPools();
  if (EnemyManager* manager = EnemyManager::Instance) manager->AlterDestroyEnemy(*this);
}

void EnemyBehaviour::RemoveFromWave() {
  ReturnToPools();
  if (EnemyManager* manager = EnemyManager::Instance) manager->AlterRemoveEnemy(*this);
}

void EnemyBehaviour::ReturnToPools() {
  // With both flags down, IUpdate, IRenderer and OnHit do nothing on a pooled enemy until Init.
  IsUpdate = false;
  IsRenderer = false;
  PoolExtension::SetPool(PoolId(), gameObject());
}

void EnemyBehaviour::Pulse(engine::GameObject* picture) {
  if (picture == nullptr) return;
  constexpr engine::Vec2 punch{0.2f, 0.2f};
  constexpr float seconds = 0.2f;
  // Ends a punch still running and restores full scale, so that quick hits do not build on a
  // half-scaled picture.
  tweens().Kill(*picture);
  picture->transform().SetLocalScale({1.0f, 1.0f});
  tweens().PunchScale(*picture, punch, seconds);
}

EnemyEnums::EnemyId EnemyBehaviour::GetEnemyId() const {
  return enemy_data != nullptr ? enemy_data->EnemyId : EnemyEnums::EnemyId::None;
}
