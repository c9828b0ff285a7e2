#pragma once

// Arithmetic and comparison on big amounts (value × 1000^unit, see value_with_unit.h).
// Amounts are passed as (value, unit) pairs; reference arguments are read and written in place,
// "Out" arguments are only written.
//
// Normal forms: upward (FixUnit) keeps the mantissa at most 1000000, downward (FixNumber) keeps a
// mantissa at a unit other than 0 at least 1000. Sums and products end in the upward form,
// differences and ratios in the downward one.
namespace Helper {

inline constexpr double UnitStep = 1000.0;        // one unit is exactly this many of the unit below
inline constexpr double MaxMantissa = 1000000.0;  // the upward normal form divides above this

// Upward normal form: while value > 1000000, divides by 1000 and raises the unit. Returns the unit.
int FixUnit(double& value, int& unit);
// Downward normal form: while value < 1000 and unit != 0, multiplies by 1000 and lowers the unit.
// A zero amount ends as 0 at unit 0. Returns the mantissa.
double FixNumber(double& value, int& unit);
// The same in single precision, for callers that keep float mantissas.
float FixNumber(float& value, int& unit);

// Adds valueAdd × 1000^unitAdd, then applies the upward normal form.
void AddValue(double& value, int& unit, double valueAdd, int unitAdd);
// Adds valueAdd × times × 1000^unitAdd, then applies the upward normal form.
void AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times);
// Adds value × percents / 100 of the current mantissa, taken as an amount at percent_unit.
void AddPercents(double& value, int& unit, double percents, int percent_unit);

// Saturating difference: never below 0 (at unit 0); a subtrahend six or more units below the
// minuend is negligible and leaves it unchanged. The result is in the downward normal form.
void MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut, int& unitOut);

// Product of two amounts: coins = exchange × CoinExchange_ at the sum of the units, upward normal form.
void GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange, double CoinExchange_,
                          int coinExchangeUnit);
// A rate per second over a time: coins = coins_earn × time (seconds) at unit_earn, upward normal form.
void GetCashWithTime(double& coins, int& unit, double coins_earn, int unit_earn, double time);
// Ratio coins / valueIn in the downward normal form; the unit may end below 0 so that small ratios stay
// exact (5 / 10 at unit 1 gives 500000 at unit -3). A zero divisor gives 0 at unit 0.
void GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut, int& unitOut);

// True when the first amount is below the second.
bool IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);
// True when the second amount is at most the first: the can-afford test IsEqualOrSmaller(balance, price).
// Always the negation of IsSmaller with the same arguments.
bool IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);

}  // namespace Helper
