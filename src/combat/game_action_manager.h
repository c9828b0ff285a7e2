#pragma once

#include <functional>
#include <string_view>

#include "combat/pool_enums.h"
#include "engine/vec2.h"
#include "foundation/singleton.h"

// The effects front: every other feature shows an effect at a world position through it. Each
// effect comes from its pool; when the pool gives nothing, nothing is shown. The flights that pay
// (coins, diamonds) still pay in full: a piece that cannot be shown is paid at once.
class GameActionManager final : public Singleton<GameActionManager> {
 public:
  // Bursts placed at a world position and shown; each object's own behaviour takes it back.
  void InstanceFxFireWork(engine::Vec2 position);
  void InstanceFxTap(engine::Vec2 position);
  void InstanceFxTapFlower(engine::Vec2 position);
  void InstanceFxTapCoins(engine::Vec2 position);
  void InstanceFxTapBox(engine::Vec2 position);
  void InstanceFxTapDiamonds(engine::Vec2 position);
  void InstanceFxHitDamage(engine::Vec2 position);
  void InstanceFxExplodeVirus(engine::Vec2 position);
  void InstanceFxExplodeTrap(engine::Vec2 position);
  void InstanceFxExplodeRocket(engine::Vec2 position);
  // The muzzle flash, turned by localAngle (degrees counter-clockwise, in its parent's space).
  void InstanceMuzzle(engine::Vec2 position, float localAngle);

  // The "level up" burst over the player level and over a plane.
  void InstanceFxLevelUp(engine::Vec2 position);
  void InstanceFxLevelUpItems(engine::Vec2 position);
  // Hit numbers, plain and critical.
  void InstanceFxTextDamage(engine::Vec2 position, std::string_view value);
  void InstanceFxCritTextDamage(engine::Vec2 position, std::string_view value);
  // An amount text rising from position.
  void FxDisplayGold(engine::Vec2 position, std::string_view value);

  // Flies coins from start to end and pays coins × 1000^unit into the player's balance as the
  // pieces land: below 6 whole coins at unit 0 one piece a coin, otherwise six equal pieces. The
  // balance is saved with the last piece. Below one coin nothing happens.
  void InstanceFxCoins(engine::Vec2 start, engine::Vec2 end, double coins, int unit);
  // Flies up to six coins and calls OnCompleted once the last has landed; pays nothing.
  void InstanceFxCoins(engine::Vec2 start, engine::Vec2 end, int quantity, std::function<void()> OnCompleted);
  // Fires one bullet of bullet level `level` from position_start (world units), turned by angle
  // (degrees counter-clockwise from straight up), hitting objects tagged tag_enemy; level_weapon is
  // the plane level's upgrade count. Nothing when the level's bullet pool is dry.
  void InstanceBullets(int level, int level_weapon, engine::Vec2 position_start, std::string_view tag_enemy,
                       float angle);

  // Adds merge experience; a full bar raises the player level by one and carries the rest over.
  // Nothing at the top level.
  void SetExp(int exp);
  // Raises the player level by one (up to GameConfig::MaxLevel_), saves it and opens the board's
  // slots of the new level.
  void LevelUp();

  // Adds time seconds (may be 0) of the multiplied-reward bonus, at most GameConfig::MaxTimeMultiRewardCoins
  // in all, and sets its factor: the bonus row's UpgradeValue + 1 while time is left, else 0.
  void SetMultiRewardCoins(int time);

  // Flies diamonds and pays them as they land: up to ten pieces of one, or ten equal pieces with
  // the rest paid at once. Saved with the last piece. Below one nothing happens.
  void InstanceFxDiamonds(engine::Vec2 start, engine::Vec2 end, int diamonds);
  // Flies up to ten diamonds and calls OnCompleted once the last has landed; pays nothing.
  void InstanceFxDiamonds(engine::Vec2 start, engine::Vec2 end, int quantity, std::function<void()> OnCompleted);

 private:
  // Takes an inactive object of the pool, places it and shows it; nullptr when the pool gave none.
  engine::GameObject* PlaceAndShow(PoolEnums::PoolId pool, engine::Vec2 position);
  void ShowLevelUp(PoolEnums::PoolId pool, engine::Vec2 position);
  void ShowTextDamage(PoolEnums::PoolId pool, engine::Vec2 position, std::string_view value);
};
