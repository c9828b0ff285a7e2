#pragma once

#include "combat/enemy_enums.h"
#include "combat/live_list.h"
#include "engine/vec2.h"
#include "foundation/singleton.h"

namespace engine {
class Transform;
}
class IEnemy;
class WaveEnemyData;
class WaveEnemyDataGroup;

// The enemy waves. A round (PlayerData::LevelRound) is a row of levels from the wave table; a level
// is a row of sub-waves, each a group of one kind. Enemies are spawned one at a time, every half
// second while the screen has room (the level's limit grows with the round up to 10) and the
// sub-wave and the level still owe enemies; the sub-waves follow each other as their enemies are
// spawned. A level is complete when as many enemies as it spawns have been destroyed; the last level
// completes the round, which is saved and handed to the board's next-wave sequence.
//
// Kill counting, chosen so that a level always completes once its enemies are gone:
// - every enemy of the level that is destroyed counts, whatever its kind (an enemy of an earlier
//   sub-wave that dies after the kind changed still counts), and only once: a report about an enemy
//   the manager no longer lists is ignored;
// - a sub-wave that continues the kind of the one before extends its spawn target by its own group
//   size, grown with the round or not, so the spawn counter is never already past the target;
// - an enemy that leaves at the bottom edge and is spawned again lowers both spawn counters, and a
//   spawn the pool cannot serve counts as spawned and destroyed at once.
// So every level spawns exactly its total and sees each of those enemies destroyed, counted once.
class EnemyManager final : public Singleton<EnemyManager> {
 public:
  static constexpr float SpawnInterval = 0.5f;  // s between spawns

  // Loads the first level of the saved round and starts the waves, guarded while the opening
  // tutorial runs.
  void Start() override;
  // Moves every enemy, then spawns when it is time.
  void Update() override;
  // Puts every enemy where it moved (also while not ready).
  void LateUpdate() override;

  // Restarts at level 1 of round level_wave (saved as the round); nothing when it is above the
  // current round.
  void ReloadLevel(int level_wave);
  // Sends every live enemy back to its pool.
  void RemoveLevel();
  // Spawning and movement run only while ready ("Sate" is the state: it sets IsReady).
  void RefreshSateGame(bool is_ready) { IsReady = is_ready; }
  // The opening tutorial is over: from the end of the round under way, an enemy at the death line
  // loses the wave. While the hand showed the board, the enemies walked down the columns the row had
  // no plane for yet, and would reach the line the moment the guide lets go.
  void EndGuidedGame() { guardEndsWithRound_ = IsGuidedGame; }
  // Spawns one enemy of the kind (a random template of it) in the spawn area.
  void InstanceEnemy(EnemyEnums::EnemyId kind);

  // The live list.
  void Register(IEnemy& enemy);
  void UnRegister(IEnemy& enemy);
  // An enemy was destroyed (by damage, or at the bottom edge without paying): out of the list and
  // counted towards the level.
  void AlterDestroyEnemy(IEnemy& enemy);
  // An enemy left at the bottom edge: out of the list, to be spawned again.
  void AlterRefreshEnemy(IEnemy& enemy);
  // Out of the list only.
  void AlterRemoveEnemy(IEnemy& enemy);

  // A point of the spawn area, uniformly; the boss's spawn leaves out a margin at the sides.
  engine::Vec2 GetRandomPosition();
  engine::Vec2 GetVisiblePosition();
  // The spawn area's left and right edges (world x).
  float GetLimitXLeftInstanceEnemy() const;
  float GetLimitYRightInstanceEnemy() const;  // an x despite the Y in its name
  float GetRangeChangeXPosition() const { return range_x_position_change_direction; }
  // The boss's roaming centre (world units).
  engine::Vec2 GetMiddlePositionScreenEnemy() const;

  // State, for the HUD and the tests.
  int size() const { return size_; }
  int CurrentWaveLevel() const { return current_wave_level; }
  int CurrentWaveIndex() const { return current_wave_index; }
  EnemyEnums::EnemyId CurrentEnemyId() const { return current_enemy_id; }
  int SpawnedInLevel() const { return current_size_enemy_instanced_during_waves; }
  int SpawnedInSubWave() const { return current_number_enemy_instance_in_a_wave; }
  int SubWaveTarget() const { return MaxSizeEnemy; }
  int DestroyedInLevel() const { return current_number_enemy_destroyed; }
  int TotalInLevel() const { return total_enemy_in_the_wave; }
  int ScreenLimit() const { return MaxEnemyOnScreen; }

  // Scene data.
  engine::Transform* transform_start_instance_enemy = nullptr;   // centre of the spawn area
  engine::Transform* transform_middle_position_enemy = nullptr;  // the boss's roaming centre
  float max_range_x_instance_enemy_position = 6.0f;              // spawn area width, world units
  float max_range_y_instance_enemy_position = 2.0f;              // and height
  float range_x_position_change_direction = 1.0f;                // taken off the width for a boss's spawn
  // The opening tutorial guards the waves while it runs; a scene without it sets this false.
  bool IsGuardedByTutorial = true;

  bool IsReady = false;
  // The opening tutorial runs (and then its last round): the waves come as usual and kills pay, but
  // no wave can be lost, so that a newcomer's first planes earn by shooting while the hand shows
  // them the board.
  bool IsGuidedGame = false;

 private:
  const ::WaveEnemyDataGroup* Waves() const;
  static bool UnaskedPanelOverField();
  // Level current_wave_level of the round: its limit and total, counters at zero.
  void RefreshData();
  // Sub-wave current_wave_index: its kind and spawn target.
  void RefreshLevelRound();
  void SpawnWhenDue();
  // A point of the spawn area narrowed to width, uniformly.
  engine::Vec2 RandomPointIn(float width);
  void CountDestroyed();

  LiveList<IEnemy> IEnemy_;
  int size_ = 0;
  int MaxSizeEnemy = 0;
  int MaxEnemyOnScreen = 0;
  int current_size_enemy_instanced_during_waves = 0;
  int current_number_enemy_instance_in_a_wave = 0;
  int total_enemy_in_the_wave = 0;
  float current_time_instance_enemy = 0.0f;
  float time_instance_enemy = SpawnInterval;
  engine::Vec2 position_instance_enemy{};
  engine::Vec2 default_position_instance_enemy{};
  int current_number_enemy_destroyed = 0;
  const WaveEnemyData* current_wave_data = nullptr;
  EnemyEnums::EnemyId current_enemy_id = EnemyEnums::EnemyId::None;
  int current_wave_index = 1;
  int current_wave_level = 1;
  bool guardEndsWithRound_ = false;
};
