#pragma once

#include "combat/pool_enums.h"

// The balance of one plane level, read by the board, the earnings, the shop and the unlock panel.
// Amounts are a float mantissa with an int unit (value × 1000^unit), as the shop widens them to
// double when it computes prices.
struct ItemNodeData {
  PoolEnums::PoolId ItemPoolId = PoolEnums::PoolId::None;  // pool the board takes this level's plane from
  int Level = 0;                                           // plane level 1 ... 30; the key of every lookup
  float PerCircleTime = 0.0f;                              // s per earning lap
  float ProfitPerSec = 0.0f;                               // coins per second of one plane, at ProfitPerSecUnit
  int ProfitPerSecUnit = 0;
  int Exp = 0;          // player experience granted by merging two planes of this level
  float Prices = 0.0f;  // base purchase price, at PricesUnit
  int PricesUnit = 0;
  float PricesUpgrade = 0.0f;  // base upgrade price, at PricesUnitUpgrade
  int PricesUnitUpgrade = 0;
  float PricesCoefficient = 1.0f;            // purchase price factor per purchase already made
  float PriceUpgradeCoefficient = 1.0f;      // upgrade price factor per upgrade already made
  float ProfitPerUpgradeCoefficient = 1.0f;  // profit (and weapon) factor per upgrade
  int BuyFromLevel = 0;                      // copied by the shop; no rule reads it
};
