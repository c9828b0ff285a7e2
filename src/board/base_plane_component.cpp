#include "board/base_plane_component.h"

#include <cmath>

#include "board/game_manager.h"
#include "board/item_node_data.h"
#include "combat/game_action_manager.h"
#include "engine/engine.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/big_value_math.h"
#include "foundation/game_config.h"
#include "foundation/mission_manager_extension.h"
#include "ui/sound_manager_extension.h"

namespace {

constexpr float TalkChance = 0.25f;  // of a tap making the plane talk

void ShowImage(engine::SpriteRenderer* image, bool shown) {
  if (image != nullptr) image->SetEnabled(shown);
}

}  // namespace

NodeComponent& BasePlaneComponent::Init(const ItemNodeData* itemNodeData) {
  NodeComponent::Init(itemNodeData);
  ShowImage(sprite_renderer, true);
  SetStatePause(true, false);
  RefreshLevel();
  return *this;
}

NodeComponent& BasePlaneComponent::SetIndex(int xColumn, int yRow) {
  const GameManager* board = GameManager::Instance;
  IsIdleMinerGold = board != nullptr ? !board->IsBaseActiveWeapon(yRow) : yRow != 0;
  return NodeComponent::SetIndex(xColumn, yRow);
}

NodeComponent& BasePlaneComponent::SetEnable() {
  ShowImage(sprite_renderer, true);
  return *this;
}

NodeComponent& BasePlaneComponent::SetDisable() {
  ShowImage(sprite_renderer, false);
  return *this;
}

NodeComponent& BasePlaneComponent::SetBusy(bool isBusy) {
  IsMinerGold = isBusy;
  return *this;
}

void BasePlaneComponent::SetStatePause(bool state, bool force_resume_state) {
  // The weapon follows these states once planes carry one: a forced resume resumes it, a change to
  // true resumes it in the weapon row only, a change to false pauses it.
  IsIdlePause = force_resume_state ? false : state;
}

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
  if (engine().random().Value() < TalkChance) {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
  }
  return *this;
}
