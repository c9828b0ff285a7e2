/*
 * Steers the virus with two directions, one vertical and one sideways, which Init sets, Move
 * applies and turns, and ReturnToPools clears. They outlast a repeated Init, so each new start
 * depends on the one before it.
 */
#include "combat/virus_enemy.h"

#include "board/game_manager.h"
#include "combat/game_action_manager.h"
#include "engine/random.h"
#include "ui/sound_manager_extension.h"

void VirusEnemy::Init(engine::Vec2 position_start) {
  EnemyBehaviour::Init(position_start);
  // None and Up both become Down, and Down becomes Up, so a second Init without ReturnToPools
  // between them reverses the virus.
  direction_up_down = direction_up_down == Direction::Down ? Direction::Up : Direction::Down;
  switch (direction_left_right) {
    case Direction::Right:
      direction_left_right = Direction::Left;
      break;
    case Direction::Left:
      direction_left_right = Direction::Right;
      break;
    default: {
      // Drawn only from None. A drawn None means no sideways movement, and the next Init draws
      // again.
      constexpr Direction choices[] = {Direction::None, Direction::Left, Direction::Right};
      direction_left_right = choices[random().Range(0, 3)];
    }
  }
}

// A fresh virus always starts downwards.
void VirusEnemy::ReturnToPools() {
  direction_up_down = Direction::None;
  direction_left_right = Direction::None;
  EnemyBehaviour::ReturnToPools();
}

int VirusEnemy::DrawLevelRound() const {
  return DrawLevelFromLowerHalfOfRound();
}

void VirusEnemy::Move(float distance) {
  if (direction_up_down == Direction::Down) position.y -= distance;
  if (direction_up_down == Direction::Up) position.y += distance;
  const GameManager* board = GameManager::Instance;
  if (direction_left_right == Direction::Right) {
    position.x += distance;
    // The turn applies from the next Move; this step's position stays as it is. Without a board
    // the virus never turns.
    if (board != nullptr && board->IsOutSiteRight(position.x)) direction_left_right = Direction::Left;
  } else if (direction_left_right == Direction::Left) {
    position.x -= distance;
    if (board != nullptr && board->IsOutSiteLeft(position.x)) direction_left_right = Direction::Right;
  }
}

void VirusEnemy::Explode() {
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxExplodeVirus(position);
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::FxVirusEnemyExplode);
}
