/*
 * Parses one JSON object from the stream into a TypedPerson. Texts go through fixedText, and each
 * box takes either a typed text or an in-range JSON integer. The era name maps to a year offset,
 * and option codes are checked against their last valid value. Every helper throws
 * PersonInputError naming the field, so the first bad field stops the read.
 */
#include "cli/store_person_input.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

#include "core/platform/decimal_text.h"
#include "core/platform/fixed_text.h"
#include "resources/texts/messages.h"

namespace tavi::cli {
namespace {

using nlohmann::json;

// Each era's name paired with the number that, added to a year typed in that era, gives the
// Western year. For example, 平成 1 plus 1988 is 1989, and 西暦 adds nothing.
constexpr std::array<std::pair<std::string_view, int16_t>, 6> kEras = {{
    {"西暦", 0}, {"明治", 1867}, {"大正", 1911}, {"昭和", 1925}, {"平成", 1988}, {"令和", 2018}}};

const json& field(const json& person, const char* name) {
  auto it = person.find(name);
  if (it == person.end()) throw PersonInputError(std::string("field \"") + name + "\" is missing");
  return *it;
}

std::string text(const json& person, const char* name) {
  const json& value = field(person, name);
  if (!value.is_string()) throw PersonInputError(std::string("field \"") + name + "\" must be a text");
  return value.get<std::string>();
}

// A box's number: a typed text or a JSON whole number within 16 bits.
int16_t number(const json& person, const char* name) {
  const json& value = field(person, name);
  std::optional<int16_t> n;
  // A text goes through parseInt16. A JSON integer is range-checked in 64 bits before narrowing,
  // so 40000 is refused rather than wrapped. A float, boolean or null leaves n empty and throws
  // the conversion error.
  if (value.is_string()) n = parseInt16(value.get<std::string>());
  if (value.is_number_integer() && value.get<int64_t>() >= INT16_MIN && value.get<int64_t>() <= INT16_MAX)
    n = static_cast<int16_t>(value.get<int64_t>());
  if (!n) throw PersonInputError(std::string(messages::kConversionError) + " (" + name + ")");
  return *n;
}

int16_t code(const json& person, const char* name, int16_t last) {
  int16_t value = number(person, name);
  // The code must lie in 1..last. For example, sex 3 with last 2 is refused, as is 0.
  if (value < 1 || value > last)
    throw PersonInputError(std::string("field \"") + name + "\" must be a code from 1 to " + std::to_string(last));
  return value;
}

int16_t eraOffset(const std::string& era) {
  for (auto [name, offset] : kEras)
    if (era == name) return offset;
  throw PersonInputError("field \"era\" must be one of 西暦, 明治, 大正, 昭和, 平成, 令和");
}

}  // namespace

TypedPerson readTypedPerson(std::istream& in) {
  // Parsing without a callback and with exceptions off yields a discarded value on malformed JSON.
  // That case is reported the same way as valid JSON that is not an object, such as an array.
  json person = json::parse(in, nullptr, false);
  if (person.is_discarded() || !person.is_object()) throw PersonInputError("the input is not a JSON object");
  TypedPerson typed;
  PersonEntry& e = typed.entry;
  // Fields are read in this order, so when several are bad, the message names the first of them in
  // this sequence.
  e.surname = fixedText(text(person, "surname"));
  e.givenName = fixedText(text(person, "givenName"));
  e.birthplace = fixedText(text(person, "birthplace"));
  typed.eraOffset = eraOffset(text(person, "era"));
  e.birthYear = number(person, "year");
  e.birthMonth = number(person, "month");
  e.birthDay = number(person, "day");
  e.birthHour = number(person, "hour");
  e.birthMinute = number(person, "minute");
  e.workSuccess = number(person, "workSuccess");
  e.looks = number(person, "looks");
  e.sex = code(person, "sex", 2);
  e.bloodType = code(person, "bloodType", 4);
  e.eldestChild = code(person, "eldestChild", 2);
  return typed;
}

}  // namespace tavi::cli
