/*
 * Runs the enemy waves: each frame it moves the listed enemies and spawns at most one more, and
 * LateUpdate then draws them. Enemies report back when they die or leave, which changes the live
 * list and the counters. Two spawn counters run side by side, one for the level and one for the
 * current sub-wave, while the count of destroyed enemies alone moves the game to the next level or
 * round. Whenever the level changes, RefreshData must come before RefreshLevelRound, which reads
 * the level data it loads.
 */
#include "combat/enemy_manager.h"

#include <algorithm>

#include "board/game_manager.h"
#include "combat/enemy.h"
#include "combat/enemy_behaviour.h"
#include "combat/game_data.h"
#include "combat/pool_extension.h"
#include "combat/wave_enemy_data_group.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "foundation/application_manager.h"
#include "foundation/game_config.h"
#include "foundation/player_data.h"
#include "foundation/saturating.h"

namespace {

using EnemyId = EnemyEnums::EnemyId;

PoolEnums::PoolId RandomPoolOf(EnemyId kind) {
  switch (kind) {
    case EnemyId::Rock:
      return EnemyEnums::GetPoolEnemy(EnemyEnums::GetRandomRockEnemy());
    case EnemyId::Boss:
      return EnemyEnums::GetPoolEnemy(EnemyEnums::GetRandomBossEnemy());
    case EnemyId::Trap:
      return EnemyEnums::GetPoolEnemy(EnemyEnums::GetRandomTrapEnemy());
    // Takes None as well as Virus.
    default:
      return EnemyEnums::GetPoolEnemy(EnemyEnums::GetRandomVirusEnemy());
  }
}

}  // namespace

const ::WaveEnemyDataGroup* EnemyManager::Waves() const {
  const GameData* data = GameData::Instance;
  return data != nullptr ? data->WaveEnemyDataGroup : nullptr;
}

// The unlock and level-up panels (and the rating prompt after them) come on their own right after the
// merge that emptied a weapon-row slot, and take every press: a wave marching on behind them went
// through the gap before the player could fill it, so it waits. Behind a panel the player opened
// himself (the shop, the wheel, a video offer) the game runs on, as it does while he is away.
bool EnemyManager::UnaskedPanelOverField() {
  const ApplicationManager* application = ApplicationManager::Instance;
  return application != nullptr && application->IsUnaskedPanelOpen();
}

void EnemyManager::Start() {
  time_instance_enemy = SpawnInterval;
  if (transform_start_instance_enemy != nullptr)
    default_position_instance_enemy = transform_start_instance_enemy->position();
  current_wave_index = 1;
  current_wave_level = 1;
  IsReady = true;
  IsGuidedGame =
      IsGuardedByTutorial && !PlayerData::IsTutorialCompleted(TutorialEnums::TutorialId::HowToPlayGame);
  if (Waves() == nullptr) engine::LogError("EnemyManager: no wave table, no enemies will come");
  RefreshData();
  RefreshLevelRound();
}

// Resets the level's counters only; the sub-wave's counter and target belong to RefreshLevelRound.
// Without level data the screen limit becomes 0, which makes SpawnWhenDue return at once.
void EnemyManager::RefreshData() {
  current_size_enemy_instanced_during_waves = 0;
  current_number_enemy_destroyed = 0;
  const ::WaveEnemyDataGroup* waves = Waves();
  current_wave_data = waves != nullptr ? waves->GetData(current_wave_level) : nullptr;
  if (current_wave_data == nullptr) {
    MaxEnemyOnScreen = 0;
    total_enemy_in_the_wave = 0;
    return;
  }
  const int base = current_wave_data->MaxEnemyOnScreen;
  // Multiplied as long long so that a high round cannot overflow. With a base of 2, round 3 allows
  // 6 and round 8 gives 16, cut to the cap of 10; a round of 0 is lifted back to the base.
  const long long grown = static_cast<long long>(base) * PlayerData::LevelRound;
  MaxEnemyOnScreen =
      static_cast<int>(std::min<long long>(std::max<long long>(grown, base), GameConfig::MaxEnemyOnScreen));
  total_enemy_in_the_wave = current_wave_data->GetTotalEnemy(PlayerData::LevelRound);
}

void EnemyManager::RefreshLevelRound() {
  const WaveProperty* wave = current_wave_data != nullptr ? current_wave_data->GetWave(current_wave_index) : nullptr;
  if (wave == nullptr) return;
  const int group = wave->GroupSize(PlayerData::LevelRound);
  // The counter runs on when the kind repeats, also from one level into the next. After a group of
  // 5, a group of 3 of the same kind moves the target to 8 while the counter stands at 5, leaving
  // three to spawn.
  if (wave->EnemyId == current_enemy_id) {
    MaxSizeEnemy += group;
  } else {
    current_number_enemy_instance_in_a_wave = 0;
    MaxSizeEnemy = group;
  }
  current_enemy_id = wave->EnemyId;
}

void EnemyManager::Update() {
  if (!IsReady || UnaskedPanelOverField()) return;
  IEnemy_.ForEach([](IEnemy& enemy) { enemy.IUpdate(); });
  SpawnWhenDue();
}

void EnemyManager::SpawnWhenDue() {
  // The timer stands still while the screen is full.
  if (size_ >= MaxEnemyOnScreen) return;
  current_time_instance_enemy += time().deltaTime;
  if (current_time_instance_enemy <= time_instance_enemy) return;
  // The timer has already advanced here and is reset only by a spawn, so it keeps growing while
  // nothing is owed. An enemy that leaves at the bottom edge can therefore be replaced without a
  // new half-second wait.
  if (current_number_enemy_instance_in_a_wave >= MaxSizeEnemy) return;
  if (current_size_enemy_instanced_during_waves >= total_enemy_in_the_wave) return;
  current_time_instance_enemy = 0.0f;
  // Kept aside because RefreshLevelRound below may switch current_enemy_id to the next sub-wave,
  // while this spawn still belongs to the old one.
  const EnemyId kind = current_enemy_id;
  // Counted before the spawn: a spawn the pool cannot serve counts as destroyed, which may complete
  // the level, and the count must not land in the next level.
  current_number_enemy_instance_in_a_wave += 1;
  if (current_number_enemy_instance_in_a_wave >= MaxSizeEnemy) {
    current_wave_index += 1;
    if (current_wave_data != nullptr && !current_wave_data->IsLastWave(current_wave_index)) RefreshLevelRound();
  }
  InstanceEnemy(kind);
}

void EnemyManager::LateUpdate() {
  IEnemy_.ForEach([](IEnemy& enemy) { enemy.IRenderer(); });
}

void EnemyManager::InstanceEnemy(EnemyId kind) {
  const PoolEnums::PoolId pool = RandomPoolOf(kind);
  engine::GameObject* object = PoolExtension::GetPool(pool, false);
  // Raised before CountDestroyed can run, since completing the level there sets this counter back
  // to zero. The sub-wave's counter is left to SpawnWhenDue, so a direct call counts towards the
  // level only.
  current_size_enemy_instanced_during_waves += 1;
  EnemyBehaviour* enemy = object != nullptr ? object->GetComponent<EnemyBehaviour>() : nullptr;
  if (enemy == nullptr) {
    // An object without an EnemyBehaviour still goes back, so the pool does not lose it.
    if (object != nullptr) PoolExtension::SetPool(pool, *object);
    CountDestroyed();
    return;
  }
  position_instance_enemy = kind == EnemyId::Boss ? GetVisiblePosition() : GetRandomPosition();
  enemy->Init(position_instance_enemy);
  Register(*enemy);
  // Activated last, when it already has its position and hit points and is in the live list.
  object->SetActive(true);
}

// A second registration is ignored, so an enemy is not moved twice a frame. Each change to the
// list must also refresh size_, which the spawn limit is tested against.
void EnemyManager::Register(IEnemy& enemy) {
  if (IEnemy_.Contains(&enemy)) return;
  IEnemy_.Add(&enemy);
  size_ = IEnemy_.Count();
}

void EnemyManager::UnRegister(IEnemy& enemy) {
  IEnemy_.Remove(&enemy);
  size_ = IEnemy_.Count();
}

void EnemyManager::AlterDestroyEnemy(IEnemy& enemy) {
  if (!IEnemy_.Remove(&enemy)) return;
  size_ = IEnemy_.Count();
  CountDestroyed();
}

// The replacement is of the kind current at that time, not necessarily the one that left. If a new
// sub-wave of 4 has just begun, its counter drops from 0 to -1 and five enemies of the new kind
// come, which keeps the level's total right.
void EnemyManager::AlterRefreshEnemy(IEnemy& enemy) {
  if (!IEnemy_.Remove(&enemy)) return;
  size_ = IEnemy_.Count();
  current_size_enemy_instanced_during_waves -= 1;
  current_number_enemy_instance_in_a_wave -= 1;
}

// Leaves the counters alone, so the level can no longer complete: with a total of 5 and one enemy
// removed this way, the destroyed count stops at 4 until ReloadLevel starts over.
void EnemyManager::AlterRemoveEnemy(IEnemy& enemy) { UnRegister(enemy); }

void EnemyManager::CountDestroyed() {
  if (current_wave_data == nullptr) return;  // no wave table: no level to complete
  current_number_enemy_destroyed += 1;
  if (current_number_enemy_destroyed < total_enemy_in_the_wave) return;
  current_wave_index = 1;
  current_wave_level += 1;
  const ::WaveEnemyDataGroup* waves = Waves();
  // Asked with the level number already raised. The round has to be raised before RefreshData
  // below, because the screen limit, the level total and the group sizes grow with it.
  if (waves->IsLastedLevel(current_wave_level)) {
    current_wave_level = 1;
    PlayerData::LevelRound = SaturatingAdd(PlayerData::LevelRound, 1);
    PlayerData::SaveLevelRound();
    PlayerData::SaveHighLevelRound();
    // Has an effect only after EndGuidedGame set the flag; the chained assignment then ends the
    // guard and clears the request together.
    if (guardEndsWithRound_) IsGuidedGame = guardEndsWithRound_ = false;
    if (GameManager* board = GameManager::Instance) board->EnableNextGame();
  }
  RefreshData();
  RefreshLevelRound();
}

// Touches no counter, so the level does not restart by itself; that takes ReloadLevel.
void EnemyManager::RemoveLevel() {
  IEnemy_.ForEach([](IEnemy& enemy) { enemy.Remove(); });
  IEnemy_.Clear();
  size_ = 0;
}

// Does not clear the field. Enemies still listed would count towards the restarted level when
// destroyed, so RemoveLevel belongs before it.
void EnemyManager::ReloadLevel(int level_wave) {
  if (level_wave > PlayerData::LevelRound) return;
  PlayerData::LevelRound = level_wave;
  PlayerData::SaveLevelRound();
  PlayerData::SaveHighLevelRound();
  // Forces RefreshLevelRound to start afresh. If the old kind stayed and matched the first
  // sub-wave, stopping at 2 of 5 and adding a group of 5 would give a target of 10 with the
  // counter still at 2.
  current_enemy_id = EnemyId::None;
  current_wave_index = 1;
  current_wave_level = 1;
  RefreshData();
  RefreshLevelRound();
}

// A negative width counts as 0 and puts the point on the centre's x, which covers a side margin
// wider than the spawn area.
engine::Vec2 EnemyManager::RandomPointIn(float width) {
  engine::Random& random = this->random();
  const float halfWidth = std::max(width, 0.0f) / 2.0f;
  const float halfHeight = max_range_y_instance_enemy_position / 2.0f;
  const float x = default_position_instance_enemy.x + random.Range(-halfWidth, halfWidth);
  const float y = default_position_instance_enemy.y + random.Range(-halfHeight, halfHeight);
  return {x, y};
}

engine::Vec2 EnemyManager::GetRandomPosition() { return RandomPointIn(max_range_x_instance_enemy_position); }

engine::Vec2 EnemyManager::GetVisiblePosition() {
  // With the default width of 6 and margin of 1, a boss appears within 2.5 units of the centre
  // instead of 3.
  return RandomPointIn(max_range_x_instance_enemy_position - range_x_position_change_direction);
}

float EnemyManager::GetLimitXLeftInstanceEnemy() const {
  return default_position_instance_enemy.x - max_range_x_instance_enemy_position / 2.0f;
}

float EnemyManager::GetLimitYRightInstanceEnemy() const {
  return default_position_instance_enemy.x + max_range_x_instance_enemy_position / 2.0f;
}

// Without a middle transform the boss roams around the centre of the spawn area.
engine::Vec2 EnemyManager::GetMiddlePositionScreenEnemy() const {
  if (transform_middle_position_enemy != nullptr) return transform_middle_position_enemy->position();
  return default_position_instance_enemy;
}
