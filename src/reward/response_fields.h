#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Reading the fields of a backend answer the way the game's handlers use them: every scalar as its
// text, whatever JSON type the backend chose.
//
// Conversion of a value to its text:
//   string         the string itself
//   boolean        "true" or "false"
//   whole number   decimal digits with a leading "-" when negative: 120 -> "120"
//   other number   the shortest decimal text that reads back to the same double, never in exponent
//                  form: 12.5 -> "12.5", 10.0 -> "10", 1e20 -> "100000000000000000000"
//   null, list, map  no text: a ResponseError
//
// Error texts name the field, never its value, so an answer's token cannot reach the log.

// A backend answer that lacks a field its handler reads or holds the wrong kind of value there.
class ResponseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text of one scalar value, converted as above; field names the value in the error.
std::string ValueText(const nlohmann::json& value, std::string_view field);

// The text of answer[field]; throws ResponseError when answer is not a map, lacks the field or
// holds no scalar there.
std::string FieldText(const nlohmann::json& answer, std::string_view field);

// answer[field]'s text when it is a whole number from least to most written in decimal digits alone,
// so a JSON number and a text both work: 120, 120.0 and "120" give "120"; -3, 12.5, "1e3", " 120"
// and anything past most are a ResponseError.
std::string FieldWholeNumber(const nlohmann::json& answer, std::string_view field, std::int64_t least,
                             std::int64_t most);

// answer[field]'s text when it reads as a finite number from least to most: 12.5, "12.5" and "1e1"
// pass; "nan", "inf", " 12" and anything outside the range are a ResponseError.
std::string FieldNumberIn(const nlohmann::json& answer, std::string_view field, double least, double most);

// answer[field]'s text when it is a link the game may send the access token to or hand on: https, or
// plain http only to this machine (engine::IsSecureUrl). Anything else is a ResponseError.
std::string FieldSecureUrl(const nlohmann::json& answer, std::string_view field);

// answer[field]'s text read as a boolean: "true" or "false" in any letter case, blanks around
// allowed, so both a JSON boolean and a text work. Anything else is a ResponseError.
bool FieldFlag(const nlohmann::json& answer, std::string_view field);

// answer[field], which must be a list; its entries are left as they are.
const nlohmann::json& FieldList(const nlohmann::json& answer, std::string_view field);
