/*
 * Shows combat effects with pooled objects and pays out the coins and diamonds that fly to the
 * player. When the pool gives no object the effect is skipped, and an object that lacks a
 * component it needs goes back to its pool. The paying flights split an amount into equal shares,
 * add each share to PlayerData as its piece lands, and add the shares of pieces that could not fly
 * straight away. Their landing callbacks capture plain values instead of this manager, so a
 * landing does not depend on the object that launched it.
 */
#include "combat/game_action_manager.h"

#include <algorithm>
#include <utility>

#include "combat/bullet_data_group.h"
#include "combat/bullets_behaviour.h"
#include "combat/fx_coin.h"
#include "combat/fx_level_up.h"
#include "combat/fx_text_damage.h"
#include "combat/game_data.h"
#include "combat/piece_flight.h"
#include "combat/pool_extension.h"
#include "engine/game_object.h"
#include "foundation/action_manager_extension.h"
#include "foundation/big_value_math.h"
#include "foundation/contains.h"
#include "foundation/game_config.h"
#include "foundation/player_data.h"
#include "foundation/saturating.h"
#include "foundation/utc_time.h"
#include "shop/equipment_group_data.h"
#include "ui/sound_manager_extension.h"
#include "ui/ui_game_manager.h"

namespace {

using PoolId = PoolEnums::PoolId;

constexpr int MaxCoinPieces = 6;
constexpr int MaxDiamondPieces = MaxFlightPieces;
constexpr PieceFlightTiming CoinTiming{.growSeconds = 0.1f, .holdSeconds = 0.1f, .flySeconds = 0.5f};
constexpr PieceFlightTiming DiamondTiming{.growSeconds = 0.2f, .holdSeconds = 0.2f, .flySeconds = 1.0f};

// Every landed piece sparkles, through whichever effects manager is there by then.
void SparkleAt(engine::Vec2 position) {
  if (GameActionManager* effects = GameActionManager::Instance) effects->InstanceFxFireWork(position);
}

// Pays times equal shares in one addition, which lets the coin flight settle all its unlaunched
// pieces together.
void PayCoins(double value, int unit, double times) {
  Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, value, unit, times);
}

// The balance must already be changed when this is called, since it only announces and, when
// asked, saves. Callers pass save for the last landing or when nothing flew, so a flight does not
// save on every piece.
void CoinsArrived(bool save) {
  ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUICoins);
  SoundManagerExtension::PlayAudioSound(nullptr, AudioEnums::SoundId::Coins);
  if (save) PlayerData::SaveCoins();
}

// Like CoinsArrived, this expects the diamonds to be added beforehand, so that the refreshed
// display and the save see the new total.
void DiamondsArrived(bool save) {
  SoundManagerExtension::PlayAudioSound(nullptr, AudioEnums::SoundId::Diamonds);
  ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIDiamonds);
  if (UIGameManager* hud = UIGameManager::Instance) hud->FxShakeDiamonds();
  if (save) PlayerData::SaveDiamonds();
}

// A flight that only shows: onCompleted is called once, when the last piece lands, or at once when
// the pool could give no piece, so that whoever waits for it is never left waiting.
void FlyThenCall(engine::Engine& engine, PoolId pool, AudioEnums::SoundId landing, int pieces,
                 const PieceFlightTiming& timing, engine::Vec2 start, engine::Vec2 end,
                 const std::function<void()>& onCompleted) {
  if (pieces == 0) return;
  // The callback holds its own copy of onCompleted, because the reference belongs to a call that
  // has returned by the time the pieces land.
  const int flying = LaunchPieces(engine, pool, pieces, start, end, timing,
                                  [onCompleted, landing](engine::Vec2 landedAt, bool isLast) {
                                    SparkleAt(landedAt);
                                    if (isLast && onCompleted) onCompleted();
                                    SoundManagerExtension::PlayAudioSound(nullptr, landing);
                                  });
  if (flying == 0 && onCompleted) onCompleted();
}

}  // namespace

engine::GameObject* GameActionManager::PlaceAndShow(PoolId pool, engine::Vec2 position) {
  engine::GameObject* object = PoolExtension::GetPool(pool, false);
  if (object == nullptr) return nullptr;
  // Placed before it is activated, so that it does not flash up where its last use ended and its
  // OnEnable code finds the right position.
  object->transform().SetPosition(position);
  object->SetActive(true);
  return object;
}

void GameActionManager::InstanceFxFireWork(engine::Vec2 position) {
  PlaceAndShow(PoolId::FxExplode_Firework, position);
}
void GameActionManager::InstanceFxTap(engine::Vec2 position) { PlaceAndShow(PoolId::FxTapUpgrade, position); }
void GameActionManager::InstanceFxTapFlower(engine::Vec2 position) { PlaceAndShow(PoolId::FxTapFlower, position); }
void GameActionManager::InstanceFxTapCoins(engine::Vec2 position) { PlaceAndShow(PoolId::FxTapCoins, position); }
void GameActionManager::InstanceFxTapBox(engine::Vec2 position) { PlaceAndShow(PoolId::FxTapBox, position); }
void GameActionManager::InstanceFxTapDiamonds(engine::Vec2 position) { PlaceAndShow(PoolId::FxTapDiamonds, position); }
void GameActionManager::InstanceFxHitDamage(engine::Vec2 position) {
  PlaceAndShow(PoolId::FxExplodeNormalBullet, position);
}
void GameActionManager::InstanceFxExplodeVirus(engine::Vec2 position) {
  PlaceAndShow(PoolId::FxVirusExplode, position);
}
void GameActionManager::InstanceFxExplodeTrap(engine::Vec2 position) { PlaceAndShow(PoolId::FxTrapExplode, position); }
void GameActionManager::InstanceFxExplodeRocket(engine::Vec2 position) {
  PlaceAndShow(PoolId::FxRocketExplode, position);
}

// Sets the object up itself, as PlaceAndShow would activate the flash before its rotation is
// applied.
void GameActionManager::InstanceMuzzle(engine::Vec2 position, float localAngle) {
  engine::GameObject* muzzle = PoolExtension::GetPool(PoolId::Muzzle, false);
  if (muzzle == nullptr) return;
  muzzle->transform().SetPosition(position);
  muzzle->transform().SetLocalRotation(localAngle);
  muzzle->SetActive(true);
}

// The same pool id serves for taking the object and for giving it back, so a rejected burst
// returns to where it came from.
void GameActionManager::ShowLevelUp(PoolId pool, engine::Vec2 position) {
  engine::GameObject* burst = PoolExtension::GetPool(pool, false);
  if (burst == nullptr) return;
  FxLevelUp* levelUp = burst->GetComponent<FxLevelUp>();
  if (levelUp == nullptr) {
    PoolExtension::SetPool(pool, *burst);  // a template without its behaviour: not shown, not lost
    return;
  }
  // Init comes before activation, so the burst appears already in place with its label text set.
  levelUp->Init(position);
  burst->SetActive(true);
}

void GameActionManager::InstanceFxLevelUp(engine::Vec2 position) { ShowLevelUp(PoolId::FxLevelUp, position); }
void GameActionManager::InstanceFxLevelUpItems(engine::Vec2 position) { ShowLevelUp(PoolId::FxLevelUpItem, position); }

// Once started, the number returns itself to the pool named in its own PoolId field, not to the
// pool given here. The template of each pool must therefore carry that pool's id, the critical one
// included.
void GameActionManager::ShowTextDamage(PoolId pool, engine::Vec2 position, std::string_view value) {
  engine::GameObject* text = PoolExtension::GetPool(pool, false);
  if (text == nullptr) return;
  FxTextDamage* damage = text->GetComponent<FxTextDamage>();
  if (damage == nullptr) {
    PoolExtension::SetPool(pool, *text);
    return;
  }
  damage->Init(position, value);
  text->SetActive(true);
}

void GameActionManager::InstanceFxTextDamage(engine::Vec2 position, std::string_view value) {
  ShowTextDamage(PoolId::FxTextDamage, position, value);
}
void GameActionManager::InstanceFxCritTextDamage(engine::Vec2 position, std::string_view value) {
  ShowTextDamage(PoolId::FxTextCritDamage, position, value);
}

void GameActionManager::FxDisplayGold(engine::Vec2 position, std::string_view value) {
  engine::GameObject* text = PoolExtension::GetPool(PoolId::FxUIRaiseGold, true);
  if (text == nullptr) return;
  FXCoin* coin = text->GetComponent<FXCoin>();
  if (coin == nullptr) {
    PoolExtension::SetPool(PoolId::FxUIRaiseGold, *text);
    return;
  }
  // No SetActive is needed here, because Enable activates the object itself when it is inactive.
  coin->Enable(position, value);
}

void GameActionManager::InstanceFxCoins(engine::Vec2 start, engine::Vec2 end, double coins, int unit) {
  // Written as a negation so that NaN is turned away too; coins <= 0.0 would let it through.
  if (!(coins > 0.0)) return;
  // At unit 0, 3.7 coins give three pieces of about 1.23 each, and 0.4 gives none. From unit 1 up
  // there are always six pieces, since even 2 at unit 1 means 2000 coins. The comparison comes
  // before the cast, so only small values are converted to int.
  const int pieces = unit == 0 && coins < MaxCoinPieces ? static_cast<int>(coins) : MaxCoinPieces;
  // Also guards the division by pieces below.
  if (pieces == 0) return;
  // A small share is written in a lower unit, so that adding it loses nothing to rounding.
  double value = coins / pieces;
  int valueUnit = unit;
  // For example, 3 at unit 1 split six ways is 0.5 at unit 1, the same amount as 500 at unit 0.
  Helper::FixNumber(value, valueUnit);

  const int flying = LaunchPieces(engine(), PoolId::FxItem_Coins, pieces, start, end, CoinTiming,
                                  [value, valueUnit](engine::Vec2 landedAt, bool isLast) {
                                    // Paid before CoinsArrived, so the display refresh and the
                                    // final save include this share.
                                    PayCoins(value, valueUnit, 1.0);
                                    SparkleAt(landedAt);
                                    CoinsArrived(isLast);
                                  });
  // Coins the pool had no piece for are the player's all the same.
  if (flying < pieces) PayCoins(value, valueUnit, pieces - flying);
  // If any piece flies, its last landing refreshes and saves, which also covers the shares paid
  // above. With none in flight no landing will come, so it is done here.
  if (flying == 0) CoinsArrived(true);
}

void GameActionManager::InstanceFxCoins(engine::Vec2 start, engine::Vec2 end, int quantity,
                                        std::function<void()> OnCompleted) {
  FlyThenCall(engine(), PoolId::FxItem_Coins, AudioEnums::SoundId::Coins, std::clamp(quantity, 0, MaxCoinPieces),
              CoinTiming, start, end, OnCompleted);
}

void GameActionManager::InstanceFxDiamonds(engine::Vec2 start, engine::Vec2 end, int diamonds) {
  if (diamonds < 1) return;
  const int pieces = std::min(diamonds, MaxDiamondPieces);
  // With ten pieces at most, 37 diamonds fly as ten pieces worth 3, and the 7 left over are added
  // by the next line. For 4 diamonds there are four pieces worth 1 and nothing left over.
  const int worth = diamonds <= MaxDiamondPieces ? 1 : diamonds / MaxDiamondPieces;
  PlayerData::Diamonds = SaturatingAdd(PlayerData::Diamonds, diamonds - pieces * worth);  // the rest of an uneven split comes at once

  const int flying = LaunchPieces(engine(), PoolId::FxItem_Diamond, pieces, start, end, DiamondTiming,
                                  [worth](engine::Vec2 landedAt, bool isLast) {
                                    PlayerData::Diamonds = SaturatingAdd(PlayerData::Diamonds, worth);
                                    SparkleAt(landedAt);
                                    DiamondsArrived(isLast);
                                  });
  // If 8 of 10 pieces worth 3 take off, the missing 6 diamonds are added here. The remainder,
  // these shares and the landings together make up the full amount.
  PlayerData::Diamonds = SaturatingAdd(PlayerData::Diamonds, (pieces - flying) * worth);
  if (flying == 0) DiamondsArrived(true);
}

void GameActionManager::InstanceFxDiamonds(engine::Vec2 start, engine::Vec2 end, int quantity,
                                           std::function<void()> OnCompleted) {
  FlyThenCall(engine(), PoolId::FxItem_Diamond, AudioEnums::SoundId::Diamonds,
              std::clamp(quantity, 0, MaxDiamondPieces), DiamondTiming, start, end, OnCompleted);
}

void GameActionManager::InstanceBullets(int level, int level_weapon, engine::Vec2 position_start,
                                        std::string_view tag_enemy, float angle) {
  const GameData* data = GameData::Instance;
  // The table row for the level names the pool to draw from, so a missing table or row means no
  // shot.
  const BulletsData* bullet =
      data != nullptr && data->BulletsData != nullptr ? data->BulletsData->GetBullets(level) : nullptr;
  if (bullet == nullptr) return;
  engine::GameObject* object = PoolExtension::GetPool(bullet->BulletId, false);
  if (object == nullptr) return;
  BulletsBehaviour* behaviour = object->GetComponent<BulletsBehaviour>();
  if (behaviour == nullptr) {
    PoolExtension::SetPool(bullet->BulletId, *object);
    return;
  }
  // Position, angle, target tag and weapon level are set and the bullet is registered while the
  // object is not yet activated by this method, so activation finds it fully set up.
  behaviour->Init(position_start, angle, tag_enemy, level_weapon);
  behaviour->Register();
  object->SetActive(true);
}

void GameActionManager::SetMultiRewardCoins(int time) {
  // A new start time is stamped only when no bonus time is left; topping up a running bonus keeps
  // its original stamp. The test must come before the time is added, or the total would no longer
  // show which case it is.
  if (PlayerData::TotalTimeMultiRewardCoins == 0) {
    Helper::StampUtcTimeString(PlayerData::LastTimeMultiRewardCoins_);
    PlayerData::SaveLastTimeMultiRewardCoins();
  }
  PlayerData::TotalTimeMultiRewardCoins =
      std::clamp(PlayerData::TotalTimeMultiRewardCoins + time, 0, GameConfig::MaxTimeMultiRewardCoins);
  PlayerData::SaveTotalTimeMultiRewardCoins();
  const GameData* data = GameData::Instance;
  const float factor = data != nullptr && data->MultiRewardData != nullptr ? data->MultiRewardData->UpgradeValue : 0.0f;
  // An UpgradeValue of 1 gives a factor of 2. If the row is missing, the factor is 1 while time is
  // left, and with no time left it is 0 in either case.
  Contains::MultiRewardFromLuckyWheel = PlayerData::TotalTimeMultiRewardCoins >= 1 ? factor + 1.0f : 0.0f;
  // Posted after the total and the factor are set, so listeners that read them get the new values.
  ActionManagerExtension::PostActionEvent(
      this, ActionEnums::ActionID::RefreshUIEquipments,
      engine::Payload(EquipmentEnums::GetKey(EquipmentEnums::AbilityId::MultiRewardCoins)));
}
