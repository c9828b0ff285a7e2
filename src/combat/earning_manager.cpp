#include "combat/earning_manager.h"

#include <algorithm>
#include <cmath>

#include "board/item_node_data.h"
#include "combat/game_data.h"
#include "foundation/action_manager_extension.h"
#include "foundation/amount_text.h"
#include "foundation/application_manager.h"
#include "foundation/big_value_math.h"
#include "foundation/contains.h"
#include "foundation/player_data.h"
#include "foundation/unit.h"
#include "ui/ui_game_manager.h"

namespace {

constexpr int ProfitDecimals = 2;

// One plane's profit per second with its level's shop upgrades.
void ShareOf(const ItemNodeData& data, double& value, int& unit) {
  const int upgrades = PlayerData::GetNumberUpgradeItemProfitCoefficient(data.Level);
  value = static_cast<double>(data.ProfitPerSec) *
          static_cast<double>(std::pow(data.ProfitPerUpgradeCoefficient, static_cast<float>(upgrades)));
  unit = data.ProfitPerSecUnit;
  Helper::FixUnit(value, unit);
}

}  // namespace

void EarningManager::Awake() {
  Singleton::Awake();
  if (!IsInstance()) return;
  DataInMining_.clear();
  InitEvent();
}

void EarningManager::InitEvent() {
  UnInitEvent();
  Listeners_.push_back(ActionManagerExtension::SubscribeActionEvent<&EarningManager::OnUpdateEarningCoins>(
      this, ActionEnums::ActionID::UpdateEarningCoins, this));
  Listeners_.push_back(ActionManagerExtension::SubscribeActionEvent<&EarningManager::OnRefreshUpgradeItems>(
      this, ActionEnums::ActionID::RefreshUpgradeItems, this));
  OnUpdateEarningCoins({});
}

void EarningManager::UnInitEvent() { Listeners_.clear(); }

void EarningManager::OnUpdateEarningCoins(const engine::Payload& /*payload*/) {
  ReadBonus();
  RebuildRealTotal();
  RefreshEarningLabel();
}

// A shop upgrade raises the share of every plane of that level at once.
void EarningManager::OnRefreshUpgradeItems(const engine::Payload& /*payload*/) {
  RebuildRawTotal();
  RefreshEarningLabel();
}

void EarningManager::ReadBonus() {
  profit_data = 0.0;
  profit_unit = 0;
  if (const GameData* data = GameData::Instance) {
    data->GetProfit(EquipmentEnums::AbilityId::IncreaseEarnCoins, profit_data, profit_unit);
  }
}

void EarningManager::RegisterData(const ItemNodeData& data) {
  DataInMining_.push_back(&data);
  RebuildRawTotal();
}

void EarningManager::UnRegisterData(const ItemNodeData& data) {
  const auto found = std::find_if(DataInMining_.begin(), DataInMining_.end(),
                                  [&data](const ItemNodeData* entry) { return entry->Level == data.Level; });
  if (found == DataInMining_.end()) return;
  DataInMining_.erase(found);
  RebuildRawTotal();
}

// Summed afresh rather than adjusted by one share: a share taken out at a later upgrade count than
// it was put in at would otherwise leave the total wrong for good, and subtracting amounts units
// apart leaves rounding residue.
void EarningManager::RebuildRawTotal() {
  ProfitPerSec_ = 0.0;
  ProfitUnit_ = 0;
  for (const ItemNodeData* data : DataInMining_) {
    double share = 0.0;
    int unit = 0;
    ShareOf(*data, share, unit);
    Helper::AddValue(ProfitPerSec_, ProfitUnit_, share, unit);
  }
  RebuildRealTotal();
}

void EarningManager::RebuildRealTotal() {
  RealProfitPerSec_ = ProfitPerSec_;
  RealProfitUnit_ = ProfitUnit_;
  GetRealEarning(RealProfitPerSec_, RealProfitUnit_);
}

// The equipment percent scales the amount at its own unit; added as an amount at the percent's
// unit (0) it would vanish once earnings reach the thousands.
void EarningManager::GetRealEarning(double& value, int& unit) const {
  const double percent = profit_data * std::pow(Helper::UnitStep, profit_unit);
  value += value * percent / 100.0;
  const double base = value;
  value = base + base * static_cast<double>(Contains::MultiRewardFromCoins) +
          base * static_cast<double>(Contains::MultiRewardFromLuckyWheel);
  Helper::FixUnit(value, unit);
}

std::string EarningManager::GetProfitPerSec() const {
  if (ApplicationManager* application = ApplicationManager::Instance) {
    return application->AppendFromCashUnit(RealProfitPerSec_, RealProfitUnit_, ProfitDecimals);
  }
  static const Unit noSuffixes;
  AmountText text(noSuffixes);
  return text.AppendFromCashUnit(RealProfitPerSec_, RealProfitUnit_, ProfitDecimals);
}

void EarningManager::RefreshEarningLabel() const {
  if (UIGameManager* hud = UIGameManager::Instance) hud->UpdateTextProfitPerSec();
}

void EarningManager::SetCoins(double quantity, int unit) {
  Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, quantity, unit);
  PlayerData::SaveCoins();
  ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
}
