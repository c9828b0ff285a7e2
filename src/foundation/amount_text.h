#pragma once

#include <string>

#include "foundation/string_fast.h"

class Unit;

// The texts of big amounts: the mantissa (rounded integer, or with up to N decimals), then the unit's
// suffix when the unit is above 0; the cash form starts with "$". The application controller owns one and
// exposes these calls. All texts come from one reused builder: a returned reference is valid until the
// next call on the same AmountText, so take a copy before asking for another text.
class AmountText {
 public:
  // unitTable: the suffix table; it must outlive this object (it may be filled in later).
  explicit AmountText(const Unit& unitTable);

  // Integer digits of value, then the suffix of unit.
  const std::string& AppendFromUnit(int value, int unit);
  // value rounded to an integer (halves to even), then the suffix of unit.
  const std::string& AppendFromUnit(double value, int unit);
  // value with at most decimal_number decimals (trailing zeros dropped), then the suffix of unit.
  const std::string& AppendFromUnit(double value, int unit, int decimal_number);
  // "$", value rounded to an integer, then the suffix of unit.
  const std::string& AppendFromCashUnit(double value, int unit);
  // "$", value with at most decimal_number decimals, then the suffix of unit.
  const std::string& AppendFromCashUnit(double value, int unit, int decimal_number);

  // The HUD coin text: AppendFromCashUnit(value, unit), rebuilt only when the unit or the integer part of
  // value changed since the text was last built. Starts as "0" for (0, 0). Valid until the next call.
  const std::string& GetPlayerCoinsText(double value, int unit);
  // The HUD Coca text: the same cache over AppendFromUnit(value, unit).
  const std::string& GetPlayerCocaText(double value, int unit);

 private:
  const std::string& Write(bool cash, double value, int unit, int decimal_number);
  const std::string& Cached(double& update, int& cachedUnit, std::string& text, bool cash, double value, int unit);

  const Unit* Unit_;
  StringFast StringFast_{32};
  double CoinsUpdate_ = 0.0;
  int CoinsUnit_ = 0;
  std::string CoinsText_ = "0";
  double CocaUpdate_ = 0.0;
  int CocaUnit_ = 0;
  std::string CocaText_ = "0";
};
