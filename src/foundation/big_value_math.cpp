/*
 * Subtracts, divides and compares big amounts, and holds the table of powers that the header's
 * inline sums look up. MinusValue and IsSmallerOutOfForm first pass their operands through
 * Normalised, because they judge by unit before mantissa. GetTimesValue skips that step, since a
 * ratio only needs its units subtracted. Both kinds of result go through FixNumber, whose two
 * overloads share LowerToNormal. No state is kept between calls.
 */
#include "foundation/big_value_math.h"

#include <array>
#include <cmath>

namespace {

// Stops at unit 0 even if the mantissa is still small: 0.005 at unit 1 becomes 5 at unit 0. From a
// negative unit it can go lower still: 2 at unit -1 becomes 2000 at unit -2.
template <typename Real>
Real LowerToNormal(Real& value, int& unit) {
  constexpr Real step = static_cast<Real>(Helper::UnitStep);
  // Below unit 0 only a positive mantissa ever climbs back to 1000; zero or less would loop for ever.
  while (value < step && unit != 0 && (unit > 0 || value > Real{0})) {
    value *= step;
    unit -= 1;
  }
  // A zero at a negative unit never enters the loop, so its unit is reset here.
  if (value == Real{0}) unit = 0;
  return value;
}

struct Amount {
  double value;
  int unit;
};

// Both normal forms, so that "higher unit means larger amount" holds. Sums may leave a small mantissa at
// a high unit (2 at unit 1 is 2000) and ratios a large one at a low unit; comparing those by unit first
// would call 2000 larger than 2500 and let a player pay a price he cannot afford.
Amount Normalised(double value, int unit) {
  if (Helper::IsInNormalForm(value, unit)) return {value, unit};
  // FixUnit goes first; a mantissa it has divided is still at least 1000, so FixNumber does not
  // undo the step. 2500000 at unit 0 becomes 2500 at unit 1 and stays there.
  Helper::FixUnit(value, unit);
  Helper::FixNumber(value, unit);
  return {value, unit};
}

}  // namespace

namespace Helper {

double FixNumber(double& value, int& unit) { return LowerToNormal(value, unit); }

float FixNumber(float& value, int& unit) { return LowerToNormal(value, unit); }

void AddPercents(double& value, int& unit, double percents, int percent_unit) {
  // Worked out before AddValue changes value: 15 percent of 200 adds 30, counted at percent_unit
  // and not at unit.
  const double add = value * percents / 100.0;
  AddValue(value, unit, add, percent_unit);
}

// The inputs are copies, so the outputs may be the same variables as the minuend. 5000 at unit 1
// minus 2000 at unit 0 is 5000 - 0.001 × 2000, or 4998 at unit 1.
void MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut, int& unitOut) {
  Amount result = Normalised(value, unit);
  const Amount minus = Normalised(valueMinus, unitMinus);
  const int unitsApart = result.unit - minus.unit;
  constexpr int negligibleBeyond = 5;
  if (unitsApart >= 0 && unitsApart <= negligibleBeyond) {
    result.value -= big_value_detail::LineUpFactor(unitsApart) * minus.value;
  }
  // A subtrahend at a higher unit counts as the larger amount, so the result is zero without a
  // subtraction; at equal units, 3 minus 5 gives -2 and is cleared here.
  if (unitsApart < 0 || result.value < 0.0) {
    result = {0.0, 0};
  }
  // The difference can drop below 1000 at a raised unit: 999 at unit 1 leaves as 999000 at unit 0.
  FixNumber(result.value, result.unit);
  valueOut = result.value;
  unitOut = result.unit;
}

void GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut, int& unitOut) {
  if (valueIn == 0.0) {
    // A zero price has no ratio; an infinite one would flow on into balances.
    valueOut = 0.0;
    unitOut = 0;
    return;
  }
  // 5000 at unit 2 over 2000 at unit 1 gives 2.5 at unit 1, which FixNumber turns into 2500 at
  // unit 0.
  valueOut = coins / valueIn;
  unitOut = unit - unitIn;
  FixNumber(valueOut, unitOut);
}

namespace big_value_detail {

// The index is the number of steps. Hexadecimal literals fix the exact bits. The last five
// entries, from 0.001^103 on, are subnormal and carry fewer significant bits. An entry left out
// would still compile, with the array's tail filled with zeros.
constinit const std::array<double, TabledSteps> PowersOfOneThousandth = {
    0x1p+0, 0x1.0624dd2f1a9fcp-10, 0x1.0c6f7a0b5ed8dp-20, 0x1.12e0be826d695p-30,
    0x1.19799812dea12p-40, 0x1.203af9ee75616p-50, 0x1.2725dd1d243acp-60, 0x1.2e3b40a0e9b5p-70,
    0x1.357c299a88ea8p-80, 0x1.3ce9a36f23c11p-90, 0x1.4484bfeebc2a1p-100, 0x1.4c4e977ba1f5dp-110,
    0x1.54484932d2e74p-120, 0x1.5c72fb1552d85p-130, 0x1.64cfda3281e3bp-140, 0x1.6d601ad376abbp-150,
    0x1.7624f8a762fdap-160, 0x1.7f1fb6f10934ep-170, 0x1.8851a0b548ea6p-180, 0x1.91bc08eac9a44p-190,
    0x1.9b604aaaca629p-200, 0x1.a53fc9631d11p-210, 0x1.af5bf109550f6p-220, 0x1.b9b6364f30308p-230,
    0x1.c45016d841baep-240, 0x1.cf2b1970e725dp-250, 0x1.da48ce468e7ccp-260, 0x1.e5aacf215683dp-270,
    0x1.f152bf9f10e95p-280, 0x1.fd424d6faf036p-290, 0x1.04bd984990e72p-299, 0x1.0aff95cc5b095p-309,
    0x1.116805effaeaep-319, 0x1.17f7d4ed8c341p-329, 0x1.1eaff4a985541p-339, 0x1.25915cd68c9fdp-349,
    0x1.2c9d0b1923749p-359, 0x1.33d4032c2c7f9p-369, 0x1.3b374f06526e2p-379, 0x1.42c7ff0054689p-389,
    0x1.4a8729fc3ddbcp-399, 0x1.5275ed8d8f371p-409, 0x1.5a956e225d678p-419, 0x1.62e6d72d6dfb6p-429,
    0x1.6b6b5b5155ff6p-439, 0x1.7424348ca1ca2p-449, 0x1.7d12a4670c129p-459, 0x1.8637f41fcad38p-469,
    0x1.8f9574dcf8a77p-479, 0x1.992c7fdc21702p-489, 0x1.a2fe76a3f947dp-499, 0x1.ad0cc33744e53p-509,
    0x1.b758d848fac5dp-519, 0x1.c1e43171a4a1ap-529, 0x1.ccb0536608d6ap-539, 0x1.d7becc2f23acbp-549,
    0x1.e3113363787fbp-559, 0x1.eea92a61c3122p-569, 0x1.fa885c8d117b1p-579, 0x1.03583fc527ab9p-588,
    0x1.0991a9bfa58cep-598, 0x1.0ff151a99f489p-608, 0x1.1678227871f45p-618, 0x1.1d270cc510565p-628,
    0x1.23ff06eea848p-638, 0x1.2b010d3e1cf5dp-648, 0x1.322e220a5b186p-658, 0x1.39874ddd8c62bp-668,
    0x1.410d9f9b2f7fbp-678, 0x1.48c22ca71a1c6p-688, 0x1.50a6110d6a9cp-698, 0x1.58ba6fab6f375p-708,
    0x1.610072598869dp-718, 0x1.69794a160cb61p-728, 0x1.72262f3133edbp-738, 0x1.7b08617a104f9p-748,
    0x1.8421286c9bf76p-758, 0x1.8d71d360e13edp-768, 0x1.96fbb9bb44dcp-778, 0x1.a0c03b1df8b02p-788,
    0x1.aac0bf9b9e669p-798, 0x1.b4feb7eb212dap-808, 0x1.bf7b9d9cce01bp-818, 0x1.ca38f350b22ecp-828,
    0x1.d53844ee47dep-838, 0x1.e07b27dd78b23p-848, 0x1.ec033b40feaa3p-858, 0x1.f7d228322bb05p-868,
    0x1.01f4d0ff10398p-877, 0x1.0825b3323dab9p-887, 0x1.0e7c9eebc4453p-897, 0x1.14fa7ddefe3a9p-907,
    0x1.1ba03f5b21009p-917, 0x1.226ed86db333dp-927, 0x1.29674405d6392p-937, 0x1.308a831868ad3p-947,
    0x1.37d99cc506d64p-957, 0x1.3f559e7bee6cdp-967, 0x1.46ff9c24cb2ffp-977, 0x1.4ed8b04671db1p-987,
    0x1.56e1fc2f8f365p-997, 0x1.5f1ca820511dp-1007, 0x1.6789e3750f79ep-1017, 0x0.0b8157268fdafp-1022,
    0x0.0002f201d49fbp-1022, 0x0.000000c1069cdp-1022, 0x0.00000000316a2p-1022, 0x0.00000000000cap-1022
};

// 3000000 at unit 0 against 2 at unit 2 becomes 3000 against 2000, both at unit 1, so the answer
// is false.
bool IsSmallerOutOfForm(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
  const Amount first = Normalised(valueBigger, unitBigger);
  const Amount second = Normalised(valueSmaller, unitSmaller);
  if (first.unit != second.unit) return first.unit < second.unit;
  return first.value < second.value;
}

}  // namespace big_value_detail

}  // namespace Helper
