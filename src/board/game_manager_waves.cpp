// The board's boxes, listeners and end-of-wave sequences.
#include <algorithm>
#include <string>

#include "board/box_behaviour.h"
#include "board/game_manager.h"
#include "board/item_node_group_data.h"
#include "board/node_component.h"
#include "board/trigger_collider.h"
#include "combat/camera_manager.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_manager.h"
#include "combat/game_action_manager.h"
#include "combat/game_data.h"
#include "combat/pool_extension.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "foundation/action_manager_extension.h"
#include "levelup/unlock_manager.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"
#include "reward/robux_converter_manager.h"
#include "ui/sound_manager_extension.h"

// A reward box is the player's once paid: a board without room owes it rather than losing it.
void GameManager::SetRandomReward() {
  // The placement is tried only when a slot is free, and a failed placement counts like a full
  // board: either way one more box is owed.
  if (IsFreeIndexGrid() && PlaceRewardBox()) return;
  PlayerData::AddOwedRewardBoxes(1);
}

// Pays owed boxes until none is left, the board is full or a placement fails. The count drops only
// after a box is really placed, so a failure leaves the rest owed. With 3 owed and 2 free slots,
// two boxes land and 1 stays owed.
void GameManager::DropOwedRewardBoxes() {
  const int owed = PlayerData::OwedRewardBoxes;
  while (PlayerData::OwedRewardBoxes > 0 && IsFreeIndexGrid() && PlaceRewardBox()) --PlayerData::OwedRewardBoxes;
  // One save covers the whole loop, and none happens when nothing was placed.
  if (PlayerData::OwedRewardBoxes != owed) PlayerData::SaveOwedRewardBoxes();
}

// Without an ApplicationManager there is no level to draw, and the false result makes both callers
// keep the box as owed.
bool GameManager::PlaceRewardBox() {
  ApplicationManager* application = ApplicationManager::Instance;
  return application != nullptr && PlaceBox(application->GetRandomItemReward(), BoxEnums::BoxId::RewardBox);
}

// Unlike a reward box, this one is not owed when it can't be placed: the result of PlaceBox is
// dropped.
void GameManager::SetRandomTouchBoxReward() {
  if (ApplicationManager* application = ApplicationManager::Instance) {
    PlaceBox(application->GetRandomItemTouchBox(), BoxEnums::BoxId::RandomBox);
  }
}

void GameManager::SetBoxReward(int item_level) { PlaceBox(item_level, BoxEnums::BoxId::ShopBox); }

// Takes a free slot, then a pooled box, and joins them. On false the grid has gained no box, and
// whatever was taken on the way has been handed back.
bool GameManager::PlaceBox(int itemLevel, BoxEnums::BoxId boxId) {
  const SlotIndex slot = GetFreeIndexGrid();
  // An index outside the grid is the answer for no free slot, so leave before taking anything from
  // the pool.
  if (IsOutOfGrid(slot.x, slot.y)) return false;
  engine::GameObject* object = PoolExtension::GetPool(PoolEnums::PoolId::BaseItemBox, true);
  auto* box = object != nullptr ? object->GetComponent<BoxBehaviour>() : nullptr;
  if (box == nullptr || ItemNodeGroupData_ == nullptr) {
    engine::LogError("GameManager: no box to drop into slot ({0}, {1})", slot.x, slot.y);
    // An object may have come from the pool even though it has no BoxBehaviour or the item table
    // is missing; it must go back there.
    if (object != nullptr) PoolExtension::SetPool(PoolEnums::PoolId::BaseItemBox, *object);
    SetFreeIndexGrid(slot.x, slot.y);  // still empty
    return false;
  }
  box->SetBusy(false)
      .SetIndex(slot.x, slot.y)
      .SetPosition(GetPositionWithIndex(slot))
      .Init(ItemNodeGroupData_->GetDataItemWithLevel(itemLevel))
      .SetEnable()
      .SetUnbox(false);
  box->SetIcon(boxId);
  // The box enters the grid only once its index, position, item data and icon are set.
  SetNodeInGrid(slot.x, slot.y, box);
  return true;
}

void GameManager::ForceUnlockAllBoxes() {
  ForEachOccupant([](NodeComponent& node, int, int) {
    // Boxes share the grid with other nodes, so the pool id picks them out.
    if (node.GetPoolId() == PoolEnums::PoolId::BaseItemBox) node.TouchBusy();
  });
}

// Stores the level as given, without comparing it to the old one, so the caller must know that it
// is a new high. The value is saved before the two managers react to it.
void GameManager::SetUnlockHighItem(int level) {
  PlayerData::LastLevelUnlocked = level;
  PlayerData::SaveUnlockItemLevel();
  if (UnlockManager* unlock = UnlockManager::InstanceAwake()) unlock->UnlockItemLevel(level);
  if (ApplicationManager* application = ApplicationManager::Instance) application->CheckUnlockLevelRate();
}

void GameManager::RefreshStateShooter(bool state) {
  ForEachOccupant([state](NodeComponent& node, int, int) { node.SetStatePause(state, false); });
}

// Subscribes the board to its events and keeps the subscriptions in Listeners_. Each call adds a
// further set, so a second call would have the handlers subscribed twice.
void GameManager::RegisterAction() {
  Listeners_.push_back(ActionManagerExtension::SubscribeActionEvent<&GameManager::OnStateInteractGame>(
      this, ActionEnums::ActionID::SetStateInteractGame, this));
  Listeners_.push_back(ActionManagerExtension::SubscribeActionEvent<&GameManager::OnRefreshUpgradeItemsEvent>(
      this, ActionEnums::ActionID::RefreshUpgradeItems, this));
  Listeners_.push_back(ActionManagerExtension::SubscribeActionEvent<&GameManager::OnRefreshUpgradeEquipment>(
      this, ActionEnums::ActionID::RefreshEquipmentData, this));
  // Run once by hand, with an empty payload that the handler ignores, so the equipment shares are
  // set before the first refresh event.
  OnRefreshUpgradeEquipment({});
  if (trigger_collider_box_death != nullptr) {
    Listeners_.push_back(
        trigger_collider_box_death->OnTriggerEnter_.Subscribe<&GameManager::TriggerColliderBoxDeathOnOnTriggerEnter>(this));
  }
}

void GameManager::OnStateInteractGame(const engine::Payload& payload) { IsInteractGame_ = payload.AsBool(); }

void GameManager::OnRefreshUpgradeItemsEvent(const engine::Payload& payload) { OnRefreshUpgradeItems(payload.AsInt()); }

void GameManager::OnRefreshUpgradeItems(int level) {
  ForEachOccupant([level](NodeComponent& node, int, int) {
    // An upgrade concerns one item level; nodes of other levels are left alone.
    if (node.GetLevel() == level) node.RefreshLevel();
  });
}

// The bullets read the combat equipment as shares.
void GameManager::OnRefreshUpgradeEquipment(const engine::Payload& /*payload*/) {
  const GameData* data = GameData::Instance;
  // Without game data the shares keep their former values.
  if (data == nullptr) return;
  // Percents become fractions: 25 is stored as 0.25. The float divisor keeps the fraction.
  Contains::EquipmentPercentIncreaseDamage =
      data->GetEquipmentPercents(EquipmentEnums::AbilityId::IncreaseDamage) / 100.0f;
  Contains::EquipmentPercentIncreaseCritAmount =
      data->GetEquipmentPercents(EquipmentEnums::AbilityId::IncreaseCritAmount) / 100.0f;
  Contains::EquipmentPercentIncreaseCritRate =
      data->GetEquipmentPercents(EquipmentEnums::AbilityId::IncreaseCritRate) / 100.0f;
}

// Reacts to an enemy reaching the trigger. Effect and sound play in both cases; after that a
// guided game sends the enemy back, while a normal one loses the round.
void GameManager::TriggerColliderBoxDeathOnOnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag(tag_enemy)) return;
  EnemyBehaviour* enemy = other.gameObject().GetComponent<EnemyBehaviour>();
  if (GameActionManager* effects = GameActionManager::Instance) {
    effects->InstanceFxExplodeTrap(other.transform().position());
  }
  SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::FxTrapEnemyExplode);
  // While the guide runs, and through the round it leaves under way, the enemy leaves the field to
  // come again from the top: the wave and the coins stay.
  const EnemyManager* enemies = EnemyManager::Instance;
  if (enemies != nullptr && enemies->IsGuidedGame) {
    if (enemy != nullptr) enemy->AlterRefresh();
    return;
  }
  // Taken off uncounted: the last enemy of a round getting through loses the round, not clears it.
  if (enemy != nullptr) enemy->RemoveFromWave();
  if (CameraManager* camera = CameraManager::Instance) camera->FxShakeCamera();
  EnableGameOver();
}

// Starts the losing sequence once. Is_game_over_loading is shared with EnableNextGame, so while
// either sequence runs, further enemies getting through or a cleared wave start nothing.
void GameManager::EnableGameOver() {
  if (Is_game_over_loading) return;
  Is_game_over_loading = true;
  StartRoutine(Enumerator_Animation_EndGame());
}

void GameManager::EnableNextGame() {
  if (Is_game_over_loading) return;
  Is_game_over_loading = true;
  StartRoutine(Enumerator_Animation_NextWave());
  // The reward and the event both depend on there being a listener; the reward goes first, and
  // both receive the same round number as text.
  if (OnEnableNextGame.Count() > 0) {
    const std::string round = std::to_string(PlayerData::LevelRound);
    if (RobuxConverterManager* reward = RobuxConverterManager::Instance) reward->RewardWave(round);
    OnEnableNextGame.Raise(round);
  }
}

// Plays a lost round: stop the field, take the coin penalty, show it, step the round back, then
// hand over to the next-wave sequence, which reloads the enemies and resumes the shooters.
engine::Routine GameManager::Enumerator_Animation_EndGame() {
  RefreshStateShooter(false);
  if (EnemyManager* enemies = EnemyManager::Instance) {
    enemies->RemoveLevel();
    enemies->IsReady = false;
  }
  co_await engine::NextFrame{};

  Helper::FixNumber(PlayerData::Coins, PlayerData::CoinUnit);
  // The penalty is a share of the coins, worked out after FixNumber and in the same CoinUnit, so
  // that amount and unit fit together in the subtraction. With a GameOverPenalty of 0.1, 50 coins
  // would lose 5.
  const double penalty = GameOverPenalty * PlayerData::Coins;
  Helper::MinusValue(PlayerData::Coins, PlayerData::CoinUnit, penalty, PlayerData::CoinUnit, PlayerData::Coins,
                     PlayerData::CoinUnit);
  PlayerData::SaveCoins();
  // Posted after the subtraction, so listeners read the reduced coins.
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
  co_await ShowGameOverBanner(penalty);
  co_await engine::NextFrame{};

  // Counted from the highest round, not from the one just lost, and never below 1: a high of 8
  // restarts at 7, a high of 1 at 1.
  PlayerData::LevelRound = std::max(PlayerData::HighLevelRound - 1, 1);
  PlayerData::SaveLevelRound();
  // Must follow the change of LevelRound, because this sequence reloads the enemies from it.
  co_await Enumerator_Animation_NextWave();
  Is_game_over_loading = false;
}

// Serves both a cleared and a lost round; LevelRound must already hold the round to load, as it is
// only read here.
engine::Routine GameManager::Enumerator_Animation_NextWave() {
  RefreshStateShooter(false);
  co_await engine::NextFrame{};
  if (EnemyManager* enemies = EnemyManager::Instance) enemies->IsReady = false;
  co_await ShowNewWaveBanner();
  co_await engine::NextFrame{};
  // Looked up again, since frames have passed during the banner and the earlier pointer was not
  // kept.
  if (EnemyManager* enemies = EnemyManager::Instance) {
    enemies->ReloadLevel(PlayerData::LevelRound);
    // Ready only after the reload, so the enemies don't start on the old level.
    enemies->IsReady = true;
  }
  RefreshStateShooter(true);
  // Cleared last: until the shooters run again, no new end of round can begin.
  Is_game_over_loading = false;
}
