#pragma once

// A big amount: value × 1000^unit. Coins, prices, earnings, damage and Coca all grow far past what an
// integer counts, so they are kept as a mantissa and a power-of-1000 unit (0 = plain units).
// The arithmetic lives in Helper (big_value_math.h), the text in AmountText (amount_text.h).
struct ValueWithUnit {
  double value = 0.0;  // mantissa
  int unit = 0;        // power of 1000 applied to the mantissa

  constexpr bool operator==(const ValueWithUnit&) const = default;
};
