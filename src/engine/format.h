#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// One argument of Format. It views texts rather than copying them, so it must not outlive the call.
class FormatArgument {
 public:
  FormatArgument(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FormatArgument(const std::string& text) : kind_(Kind::Text), text_(text) {}
  FormatArgument(const char* text) : kind_(Kind::Text), text_(text) {}
  FormatArgument(char character) : kind_(Kind::Character), character_(character) {}
  FormatArgument(bool value) : kind_(Kind::Bool), bool_(value) {}
  template <std::signed_integral T>
  FormatArgument(T value) : kind_(Kind::Signed), signed_(value) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
  FormatArgument(T value) : kind_(Kind::Unsigned), unsigned_(value) {}
  FormatArgument(float value) : kind_(Kind::Float), float_(value) {}
  FormatArgument(double value) : kind_(Kind::Double), double_(value) {}

  FormatArgument(const FormatArgument&) = delete;
  FormatArgument& operator=(const FormatArgument&) = delete;

  // Appends the argument as text: numbers in their shortest exact form ("0.1", "12", "1e+21"),
  // bools as "true"/"false".
  void AppendTo(std::string& out) const;

 private:
  enum class Kind { Text, Character, Bool, Signed, Unsigned, Float, Double };
  Kind kind_;
  std::string_view text_;
  char character_ = 0;
  bool bool_ = false;
  std::int64_t signed_ = 0;
  std::uint64_t unsigned_ = 0;
  float float_ = 0;
  double double_ = 0;
};

// Appends pattern to out with "{0}", "{1}"... replaced by the arguments; "{{" and "}}" give single
// braces. A placeholder with no matching argument stays as written, so a bad text never throws.
void AppendFormat(std::string& out, std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Format(pattern, args...) as a new string, e.g. Format("{0} > {1}()", "Shop", "Open").
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  std::string out;
  AppendFormat(out, pattern, {FormatArgument(arguments)...});
  return out;
}

}  // namespace engine
