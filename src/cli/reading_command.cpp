/*
 * Turns one JSON input object into a compatibility reading. Each person object is read into entry
 * texts and options and checked for length and entry rules. Each person then gets a chart, either
 * from codes given in the input or from the year data, and both charted persons go to
 * computeReading with the two experience answers. readingOf stops at the first problem and returns
 * a refusal naming person 1 or 2 and the field. runReading turns a reading into its full JSON, and
 * runReadingCommand feeds it either one whole input or one input per line, writing one result for
 * each.
 */
#include "cli/reading_command.h"

#include <array>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <variant>

#include "cli/chart_json.h"
#include "cli/input_checks.h"
#include "cli/json_input.h"
#include "cli/json_output.h"
#include "cli/person_json.h"
#include "cli/refusal.h"
#include "core/chart/chart_record.h"
#include "core/chart/year_data_error.h"
#include "core/chart/year_data_folder.h"
#include "core/pair/compute_reading.h"
#include "core/results/liking_texts.h"
#include "resources/texts/messages.h"
#include "resources/texts/result_texts.h"

namespace tavi::cli {
namespace {

// The experience answers come from the input, "experienced1" and "experienced2"; one not
// given is answered as the question's preset answer would be.
bool experienced(const Json& input, const char* key) {
  // A key that is present is read through typedText, so a number such as 1 becomes the text "1"
  // before isExperienced judges it. A key that is absent is judged as the preset answer text.
  return isExperienced(input.contains(key) ? typedText(input, key) : std::string(texts::kExperiencePreset));
}

Json chartSummaryJson(const ChartRecord& c) {
  return {{"seiNumber", c.seiNumber},
          {"touyouCode", c.touyouCode},
          {"syuCode", c.syuCode},
          {"branchHour", c.branchHour},
          {"branchMinute", c.branchMinute}};
}

Json phrasesJson(const ScoreSet& scores, PairSide side) {
  AspectPhrases p = aspectPhrases(scores, side);
  return {{"personality", p.personality}, {"looks", p.looks},   {"reliance", p.reliance},
          {"values", p.values},           {"sexual", p.sexual}, {"conversation", p.conversation},
          {"initiative", p.initiative}};
}

// Each picture key is chosen from the liking total of its own direction (scores12 for person 1,
// scores21 for person 2). textP1 and textP2 come from feeling21, and textP3 and textP4 from
// feeling12.
Json readingJson(const Reading& s) {
  return {
      {"person1", personEntryJson(s.person1)},
      {"person2", personEntryJson(s.person2)},
      {"chart1", chartSummaryJson(s.chart1)},
      {"chart2", chartSummaryJson(s.chart2)},
      {"experienced1", s.experienced1},
      {"experienced2", s.experienced2},
      {"scores12", scoreSetJson(s.scores12)},
      {"scores21", scoreSetJson(s.scores21)},
      {"compat", compatibilitySetJson(s.compat)},
      {"likingText1", s.likingText1},
      {"likingText2", s.likingText2},
      {"picture1", facePictureKey(PairSide::First, s.scores12.likingTotal)},
      {"picture2", facePictureKey(PairSide::Second, s.scores21.likingTotal)},
      {"phrases1", phrasesJson(s.scores12, PairSide::First)},
      {"phrases2", phrasesJson(s.scores21, PairSide::Second)},
      {"textP1", s.feeling21.heading},
      {"textP2", s.feeling21.body},
      {"textP3", s.feeling12.heading},
      {"textP4", s.feeling12.body},
      {"compatText", s.compatibility.whole()},
  };
}

}  // namespace

std::variant<Reading, Json> readingOf(const Json& input, const YearDataFolder& yearData) {
  // The shape is checked before anything is read, so a missing or non-object person gets
  // kReadingInputShape without a person number.
  if (!input.is_object() || !input.contains("person1") || !input.contains("person2") || !input["person1"].is_object() ||
      !input["person2"].is_object())
    return refusal(messages::kReadingInputShape);

  // The first loop checks both entries before the second loop loads any chart. So an entry refusal
  // for person 2 is reported before a year data failure for person 1.
  std::array<ChartedPerson, 2> pair;
  const std::array<PersonInput, 2> persons = {readPersonInput(input["person1"], PairSide::First),
                                              readPersonInput(input["person2"], PairSide::Second)};
  for (int i = 0; i < 2; ++i) {
    // Lengths are checked before takeEntry sees the texts. The person number in the refusal is i +
    // 1, so it reads 1 or 2.
    if (auto tooLong = checkTextLengths(persons[i].texts)) return refusal(tooLong->message, i + 1, tooLong->field);
    auto taken = takeEntry(persons[i].texts, persons[i].options);
    if (auto* refused = std::get_if<EntryRefusal>(&taken))
      return refusal(refused->message, i + 1, entryFieldName(refused->field));
    pair[i].person = std::get<PersonEntry>(taken);
  }
  for (int i = 0; i < 2; ++i) {
    // Chart codes given in the input take the place of the year data: they are only checked
    // against their tables, and loadPersonChart is not called for that person.
    if (persons[i].chart) {
      if (auto bad = checkChartCodes(*persons[i].chart)) return refusal(bad->message, i + 1, bad->field);
      pair[i].chart = *persons[i].chart;
      continue;
    }
    try {
      pair[i].chart = loadPersonChart(yearData, pair[i].person);
    } catch (const YearDataError& e) {
      // A missing day is blamed on the "day" field; every other kind of YearDataError is blamed on
      // "year".
      bool dayMissing = e.kind() == YearDataError::Kind::MissingDay;
      return refusal(e.what(), i + 1, dayMissing ? "day" : "year");
    }
  }
  return computeReading(pair[0], pair[1], {experienced(input, "experienced1"), experienced(input, "experienced2")});
}

ReadingResult runReading(const Json& input, const YearDataFolder& yearData) {
  auto reading = readingOf(input, yearData);
  // A Json alternative is always a refusal, so it is passed on with refused set.
  if (auto* refused = std::get_if<Json>(&reading)) return {std::move(*refused), true};
  return {readingJson(std::get<Reading>(reading)), false};
}

ExitStatus runReadingCommand(std::istream& in, std::ostream& out, const DataFolders& folders, bool jsonLines) {
  // The year data folder is worked out once and shared by every input of the run.
  const YearDataFolder yearData = currentYearDataFolder(folders);
  bool anyRefused = false;
  auto answer = [&](const BoundedInput& input) {
    // The result starts as the too-large refusal and is replaced only when the input was read
    // whole, either by the reading or by the not-JSON refusal.
    ReadingResult result{refusal(messages::kReadingInputTooLarge), true};
    if (input.state == BoundedInput::State::Read) {
      std::optional<Json> json = parseInput(input.text);
      result = json ? runReading(*json, yearData) : ReadingResult{refusal(messages::kReadingInputNotJson), true};
    }
    // Once any input is refused, the status stays kRefused even if later inputs succeed.
    anyRefused = anyRefused || result.refused;
    writeOutput(out, result.output, jsonLines);
  };
  if (!jsonLines) {
    answer(readWholeInput(in));
    return anyRefused ? kRefused : kSuccess;
  }
  // Lines go on until the input ends, one is too large (the rest is not read), or no one
  // reads the output any more.
  for (BoundedInput line; out && (line = readInputLine(in)).state != BoundedInput::State::End;) {
    const bool tooLarge = line.state == BoundedInput::State::TooLarge;
    // Lines holding only spaces, tabs or CRs are skipped with no output. A too-large line is never
    // skipped, because its text is not known whole.
    if (!tooLarge && line.text.find_first_not_of(" \t\r") == std::string::npos) continue;
    answer(line);
    // A too-large line is still answered with its refusal before the loop ends.
    if (tooLarge) break;
  }
  return anyRefused ? kRefused : kSuccess;
}

}  // namespace tavi::cli
