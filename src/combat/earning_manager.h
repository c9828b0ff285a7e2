#pragma once

#include <string>
#include <vector>

#include "engine/subscription.h"
#include "foundation/singleton.h"

namespace engine {
class Payload;
}
struct ItemNodeData;

// The running earnings of the board: every enabled plane adds its level's profit per second (with
// the level's shop upgrades) to a raw total, and the real total is that after the equipment bonus
// and the boosts. The HUD shows the real total per second; offline revenue, bonus cash and the boost
// panel are computed from it. It is rebuilt from the registrations alone and never saved.
class EarningManager final : public Singleton<EarningManager> {
 public:
  // Set-up: the empty list, the bonus listener and a first read of the equipment bonus.
  void Awake() override;

  // Adds a plane's share (one entry per plane; two planes of a level add two shares).
  void RegisterData(const ItemNodeData& data);
  // Takes one share of data's level out; nothing when none is registered.
  void UnRegisterData(const ItemNodeData& data);

  // Applies the bonuses to an amount in place: the equipment earnings percent, then the more-cash
  // and the multiplied-reward factors, which add up (1 + more cash + multiplied) rather than
  // multiply. The result is in the upward normal form.
  void GetRealEarning(double& value, int& unit) const;
  // The real total per second as the HUD writes it: "$", two decimals, the unit's suffix.
  std::string GetProfitPerSec() const;
  // The real total per second.
  double ProfitPerSec() const { return RealProfitPerSec_; }
  int ProfitUnit() const { return RealProfitUnit_; }
  // The raw total per second, before bonuses.
  double RawProfitPerSec() const { return ProfitPerSec_; }
  int RawProfitUnit() const { return ProfitUnit_; }
  // Planes registered.
  int Count() const { return static_cast<int>(DataInMining_.size()); }

  // Adds coins to the balance, saves it and tells the HUD.
  void SetCoins(double quantity, int unit);
  void UpdateEarning(double rawCoins, int unit) { SetCoins(rawCoins, unit); }

  // Listener of UpdateEarningCoins (a bonus changed): re-reads the equipment bonus, recomputes the
  // real total and rewrites the HUD's earnings label.
  void OnUpdateEarningCoins(const engine::Payload& payload);
  // Subscribes the listener again and refreshes as it does.
  void InitEvent();
  // Removes the listener (also done when the manager goes).
  void UnInitEvent();
  // Kept for callers that ask for a refresh; the totals are always current.
  void RefreshEarning() {}

  // Rewrites the HUD's earnings-per-second label from the real total; nothing without a HUD.
  void RefreshEarningLabel() const;

  // The equipment earnings bonus in percent, as an amount.
  double profit_data = 0.0;
  int profit_unit = 0;

 private:
  void OnRefreshUpgradeItems(const engine::Payload& payload);
  void ReadBonus();
  // Sums the shares of the registered planes at their levels' current upgrade counts.
  void RebuildRawTotal();
  void RebuildRealTotal();

  std::vector<const ItemNodeData*> DataInMining_;
  double ProfitPerSec_ = 0.0;
  int ProfitUnit_ = 0;
  double RealProfitPerSec_ = 0.0;
  int RealProfitUnit_ = 0;
  // Last, so that the listeners go before anything they read.
  std::vector<engine::Subscription> Listeners_;
};
