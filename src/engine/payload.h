#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The untyped argument of a bus event: nothing, a bool, an int or a text.
class Payload {
 public:
  // No value.
  Payload() = default;
  Payload(bool value) : value_(value) {}
  Payload(int value) : value_(value) {}
  Payload(std::string value) : value_(std::move(value)) {}
  Payload(std::string_view value) : value_(std::string(value)) {}
  Payload(const char* value) : value_(std::string(value)) {}
  // Any other type would quietly become a bool or an int: convert it explicitly instead.
  template <typename T>
  Payload(T) = delete;

  bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInt() const { return std::holds_alternative<int>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }

  // The value when it is of that kind, else the fallback.
  bool AsBool(bool fallback = false) const { return IsBool() ? std::get<bool>(value_) : fallback; }
  int AsInt(int fallback = 0) const { return IsInt() ? std::get<int>(value_) : fallback; }
  std::string_view AsText(std::string_view fallback = {}) const {
    return IsText() ? std::string_view(std::get<std::string>(value_)) : fallback;
  }

  // For logs: "none", "true"/"false", the number, or the text in double quotes.
  std::string Describe() const;

  friend bool operator==(const Payload&, const Payload&) = default;

 private:
  std::variant<std::monostate, bool, int, std::string> value_;
};

}  // namespace engine
