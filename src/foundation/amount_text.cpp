/*
 * Builds amount texts in one shared buffer. The public overloads choose the sign and the decimals
 * and hand over to Write, except the integer one, which appends directly. The two player balances
 * go through Cached, which keeps a string for each so that an unchanged balance costs no
 * formatting.
 */
#include "foundation/amount_text.h"

#include <cmath>

#include "foundation/unit.h"

namespace {

constexpr std::string_view CashSign = "$";

}  // namespace

AmountText::AmountText(const Unit& unitTable) : Unit_(&unitTable) {}

const std::string& AmountText::AppendFromUnit(int value, int unit) {
  StringFast_.Clear().Append(value);
  // Suffixes are indexed from 0 while units count from 1: unit 3 reads entry 2, and unit 0 has no
  // suffix.
  if (unit > 0) StringFast_.Append(Unit_->GetExtensionWithIndex(unit - 1));
  return StringFast_.ToString();
}

const std::string& AmountText::AppendFromUnit(double value, int unit) { return Write(false, value, unit, 0); }

const std::string& AmountText::AppendFromUnit(double value, int unit, int decimal_number) {
  return Write(false, value, unit, decimal_number);
}

const std::string& AmountText::AppendFromCashUnit(double value, int unit) { return Write(true, value, unit, 0); }

const std::string& AmountText::AppendFromCashUnit(double value, int unit, int decimal_number) {
  return Write(true, value, unit, decimal_number);
}

const std::string& AmountText::GetPlayerCoinsText(double value, int unit) {
  return Cached(CoinsUpdate_, CoinsUnit_, CoinsText_, true, value, unit);
}

const std::string& AmountText::GetPlayerCocaText(double value, int unit) {
  return Cached(CocaUpdate_, CocaUnit_, CocaText_, false, value, unit);
}

const std::string& AmountText::Write(bool cash, double value, int unit, int decimal_number) {
  StringFast_.Clear();
  if (cash) StringFast_.Append(CashSign);
  StringFast_.Append(value, decimal_number);
  if (unit > 0) StringFast_.Append(Unit_->GetExtensionWithIndex(unit - 1));
  return StringFast_.ToString();
}

const std::string& AmountText::Cached(double& update, int& cachedUnit, std::string& text, bool cash, double value,
                                      int unit) {
  // The shown text only has whole numbers, so a change of the fraction needs no new text. Truncating as
  // doubles keeps the test defined for mantissas beyond the range of int.
  if (unit == cachedUnit && std::trunc(value) == std::trunc(update)) return text;
  // Write returns the shared builder's text, which the next call overwrites, so the cache needs
  // its own copy. Value and unit are stored with it, or a later call could match an amount the
  // text does not show.
  text.assign(Write(cash, value, unit, 0));
  update = value;
  cachedUnit = unit;
  return text;
}
