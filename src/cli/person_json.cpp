/*
 * Reads a person from a JSON object into the texts and options the entry checks take, and writes a
 * checked entry back as JSON. Every value is read as text, whatever its JSON type, so the entry
 * checks decide what to refuse. Missing options fall back to defaults, and the default sex depends
 * on the side of the pair.
 */
#include "cli/person_json.h"

#include "core/platform/decimal_text.h"

namespace tavi::cli {
namespace {

// An option code as given, refused by the entry checks when outside its set; 0 when it is
// no whole number.
template <typename Code>
Code optionCode(const Json& object, const char* key, Code fallback) {
  if (!object.contains(key)) return fallback;
  // A present key is parsed as a 16-bit whole number, giving 0 when it does not parse.
  return static_cast<Code>(parseInt16(typedText(object, key)).value_or(0));
}

}  // namespace

std::string typedText(const Json& object, const char* key) {
  auto it = object.find(key);
  // An absent key and a null value both give empty text.
  if (it == object.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  // Other values become their JSON text: 1985 gives "1985", true gives "true".
  return it->dump();
}

PersonInput readPersonInput(const Json& object, PairSide person) {
  PersonInput in;
  EntryTexts& t = in.texts;
  t.surname = typedText(object, "surname");
  t.givenName = typedText(object, "givenName");
  t.year = typedText(object, "year");
  t.month = typedText(object, "month");
  t.day = typedText(object, "day");
  t.hour = typedText(object, "hour");
  t.minute = typedText(object, "minute");
  t.workSuccess = typedText(object, "workSuccess");
  t.birthplace = typedText(object, "birthplace");
  t.looks = typedText(object, "looks");

  EntryOptions& o = in.options;
  // The era is set only when given, so otherwise EntryOptions keeps its own default.
  if (object.contains("era")) o.era = typedText(object, "era");
  // The default sex is male for the first side of the pair and female for the second.
  o.sex = optionCode(object, "sex", person == PairSide::First ? kMale : kFemale);
  o.bloodType = optionCode(object, "bloodType", kBloodA);
  o.eldestChild = optionCode(object, "eldestChild", kNotEldest);

  // A null chart counts as absent; any other value sets in.chart, so its codes get checked.
  if (auto it = object.find("chart"); it != object.end() && !it->is_null()) {
    ChartRecord chart;  // one that is no object gives empty codes, which are refused
    if (it->is_object()) {
      chart.seiNumber = typedText(*it, "seiNumber");
      chart.touyouCode = typedText(*it, "touyouCode");
      chart.syuCode = typedText(*it, "syuCode");
    }
    in.chart = chart;
  }
  return in;
}

Json personEntryJson(const PersonEntry& e) {
  return {
      {"surname", e.surname},
      {"givenName", e.givenName},
      {"birthYear", e.birthYear},
      {"birthplace", e.birthplace},
      {"birthMonth", e.birthMonth},
      {"birthDay", e.birthDay},
      {"birthHour", e.birthHour},
      {"birthMinute", e.birthMinute},
      {"sex", e.sex},
      {"looks", e.looks},
      {"bloodType", e.bloodType},
      {"workSuccess", e.workSuccess},
      {"initialCode", e.initialCode},
      {"eldestChild", e.eldestChild},
  };
}

}  // namespace tavi::cli
