/*
 * Turns scalar JSON fields into text and checks that text against what a handler expects, throwing
 * ResponseError at the first mismatch. FieldText finds the value through FieldOf and converts it
 * with ValueText; the number, URL and flag readers all start from that text. FieldList skips the
 * conversion and hands back the list itself.
 */
#include "reward/response_fields.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/secure_url.h"

namespace {

std::string Quoted(std::string_view field) { return "\"" + std::string(field) + "\""; }

// Fixed notation without a precision makes to_chars write the fewest digits that read back to the
// same double. It adds no terminating zero, so the string is cut at the end pointer.
std::string ShortestDecimal(double value) {
  // Fixed notation of a double needs at most 309 integer digits plus the fraction's.
  std::array<char, 400> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed);
  if (error != std::errc()) throw ResponseError("a number is too long to write as text");
  return std::string(buffer.data(), end);
}

// The result refers into answer, so answer must outlive it.
const nlohmann::json& FieldOf(const nlohmann::json& answer, std::string_view field) {
  if (!answer.is_object()) throw ResponseError("the answer is not a map, so it has no field " + Quoted(field));
  const auto found = answer.find(std::string(field));
  if (found == answer.end()) throw ResponseError("the answer has no field " + Quoted(field));
  return *found;
}

bool AllDigits(std::string_view text) {
  // The empty text is refused by its own test, because all_of is true for an empty range.
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  // Texts of different length are unequal, so "tru" does not pass for "true".
  return std::ranges::equal(text, word, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// Returns a view into the caller's characters, which must stay alive while it is used.
std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string ValueText(const nlohmann::json& value, std::string_view field) {
  switch (value.type()) {
    case nlohmann::json::value_t::string: return value.get<std::string>();
    case nlohmann::json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
    // Unsigned values are read in their own type, so numbers above the signed 64-bit maximum keep
    // their digits.
    case nlohmann::json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float: return ShortestDecimal(value.get<double>());
    case nlohmann::json::value_t::null: throw ResponseError("the field " + Quoted(field) + " holds no value");
    default: throw ResponseError("the field " + Quoted(field) + " is not a text, number or boolean");
  }
}

std::string FieldText(const nlohmann::json& answer, std::string_view field) {
  return ValueText(FieldOf(answer, field), field);
}

// Returns the text as it was written, so "007" passes for 7 and keeps its zeros. For
// 9223372036854775808 from_chars reports an overflow and leaves value at 0; the error test refuses
// it even when 0 lies within the range.
std::string FieldWholeNumber(const nlohmann::json& answer, std::string_view field, std::int64_t least,
                             std::int64_t most) {
  std::string text = FieldText(answer, field);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars alone would take a sign; a balance or a goal is written without one.
  const bool whole = AllDigits(text) && error == std::errc() && end == text.data() + text.size();
  if (!whole || value < least || value > most) {
    throw ResponseError("the field " + Quoted(field) + " is not a whole number from " + std::to_string(least) +
                        " to " + std::to_string(most));
  }
  return text;
}

std::string FieldSecureUrl(const nlohmann::json& answer, std::string_view field) {
  std::string text = FieldText(answer, field);
  if (!engine::IsSecureUrl(text)) {
    throw ResponseError("the field " + Quoted(field) + " is not an https URL (plain http only to this machine)");
  }
  return text;
}

std::string FieldNumberIn(const nlohmann::json& answer, std::string_view field, double least, double most) {
  std::string text = FieldText(answer, field);
  double value = 0.0;
  // from_chars stops at the first character it cannot use, so the end test is what refuses
  // "12.5%". Accepted text is handed on unchanged: "1e1" stays "1e1".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The range test is false for NaN too.
  if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) {
    throw ResponseError("the field " + Quoted(field) + " is not a number from " + ShortestDecimal(least) + " to " +
                        ShortestDecimal(most));
  }
  return text;
}

bool FieldFlag(const nlohmann::json& answer, std::string_view field) {
  // Kept in a named string because word is only a view into it.
  const std::string text = FieldText(answer, field);
  const std::string_view word = TrimBlanks(text);
  if (EqualsIgnoringCase(word, "true")) return true;
  if (EqualsIgnoringCase(word, "false")) return false;
  throw ResponseError("the field " + Quoted(field) + " does not read as true or false");
}

// The list is not copied: the reference is valid only as long as answer is.
const nlohmann::json& FieldList(const nlohmann::json& answer, std::string_view field) {
  const nlohmann::json& value = FieldOf(answer, field);
  if (!value.is_array()) throw ResponseError("the field " + Quoted(field) + " is not a list");
  return value;
}
