/*
 * Turns a hit's damage and unit into text and shows it at the given position as a critical or
 * plain number; if either manager is absent, no number appears.
 */
#include "combat/hit_number.h"

#include "combat/bullet_damage.h"
#include "combat/game_action_manager.h"
#include "foundation/application_manager.h"

void ShowHitNumber(engine::Vec2 position, const HitDamage& damage) {
  GameActionManager* effects = GameActionManager::Instance;
  ApplicationManager* application = ApplicationManager::Instance;
  if (effects == nullptr || application == nullptr) return;
  const std::string& text = application->AppendFromUnit(damage.damage, damage.damage_unit);
  if (damage.IsCritDamage) {
    effects->InstanceFxCritTextDamage(position, text);
  } else {
    effects->InstanceFxTextDamage(position, text);
  }
}
