// Prints std::to_chars and std::from_chars results for a table of numbers and texts, one per line.
// Built once with the desktop's standard library and once for the browser (whose floating-point
// conversions come from web/include/charconv), the two outputs must be the same text.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

template <class T, class... Format>
void Print(const char* label, T value, Format... format) {
  char buffer[512];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  std::printf("%s %s\n", label, error == std::errc{} ? std::string(buffer, end).c_str() : "<error>");
}

template <class T>
void Read(const char* label, const std::string& text, std::chars_format format) {
  T value = T(-7);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
  // By name: the numbers of errno differ between the two C libraries.
  const char* outcome = error == std::errc{} ? "ok" : error == std::errc::invalid_argument ? "invalid"
                        : error == std::errc::result_out_of_range ? "out of range" : "other";
  std::printf("%s '%s' -> %s used %d value ", label, text.c_str(), outcome, static_cast<int>(end - text.data()));
  Print("", value);
}

template <class T>
void Conversions(T value) {
  Print("plain", value);
  Print("fixed", value, std::chars_format::fixed);
  Print("scientific", value, std::chars_format::scientific);
  Print("general", value, std::chars_format::general);
  for (int precision : {0, 1, 3, 6, 9, 15, 17}) {
    Print("fixed.p", value, std::chars_format::fixed, precision);
    Print("scientific.p", value, std::chars_format::scientific, precision);
    Print("general.p", value, std::chars_format::general, precision);
  }
}

}  // namespace

int main() {
  std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 1.5, 2.5, 100.0, 1e5, 123456.0, 1e15, 1e16, 1e17,
                                1e21, 1e22, 999999.0, 1234567.0, 1e6, 1e-5, 1e-7, 3.14159, 2.0 / 3.0, 1.0 / 3.0, 97.2, 1197e6, 72.8e3,
                                std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::epsilon()};
  std::uint64_t state = 88172645463325252ull;  // a fixed xorshift sequence over many magnitudes
  for (int i = 0; i < 300; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const double mantissa = static_cast<double>(state >> 11) / 9007199254740992.0;
    values.push_back(std::ldexp(mantissa, static_cast<int>(state % 200) - 100) * (i % 2 == 0 ? 1 : -1));
  }
  for (const double value : values) {
    Conversions(value);
    Conversions(static_cast<float>(value));
  }
  for (const char* text : {"0", "-0", "1", "+1", " 1", "1.", ".5", ".", "-.5", "1e5", "1e", "1e+", "1E-3x", "12abc",
                           "inf", "-INF", "infinity", "nan", "0x10", "1e400", "-1e400", "1e-400", "3.4e38", "3.5e38",
                           "0.1", "123456789012345678901234567890", "", "-", "e5", "1.5e3.2"}) {
    for (const auto format : {std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific}) {
      Read<double>("double", text, format);
      Read<float>("float", text, format);
    }
  }
  return 0;
}
