#include "cli/reading_command.h"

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
#include "core/results/liking_texts.h"
#include "core/state/compute_reading.h"
#include "core/state/reading_results.h"
#include "core/state/reading_state.h"
#include "resources/texts/messages.h"

namespace tavi::cli {
namespace {

// The experience answers come from the input: "experienced1", "experienced2".
class AnswersFromInput final : public ExperienceQuestions {
 public:
  explicit AnswersFromInput(const Json& input) : input_(input) {}
  std::string ask(int person, std::string_view, std::string_view, std::string_view preset) override {
    const char* key = person == 1 ? "experienced1" : "experienced2";
    return input_.contains(key) ? typedText(input_, key) : std::string(preset);
  }

 private:
  const Json& input_;
};

Json chartSummaryJson(const ChartRecord& c) {
  return {{"seiNumber", c.seiNumber},
          {"touyouCode", c.touyouCode},
          {"syuCode", c.syuCode},
          {"branchHour", c.branchHour},
          {"branchMinute", c.branchMinute}};
}

Json phrasesJson(const ScoreSet& scores, int side) {
  AspectPhrases p = aspectPhrases(scores, side);
  return {{"personality", p.personality}, {"looks", p.looks},   {"reliance", p.reliance},
          {"values", p.values},           {"sexual", p.sexual}, {"conversation", p.conversation},
          {"initiative", p.initiative}};
}

Json readingJson(const ReadingState& s) {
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
      {"picture1", facePictureKey(1, s.scores12.likingTotal)},
      {"picture2", facePictureKey(2, s.scores21.likingTotal)},
      {"phrases1", phrasesJson(s.scores12, 1)},
      {"phrases2", phrasesJson(s.scores21, 2)},
      {"textP1", s.textP1},
      {"textP2", s.textP2},
      {"textP3", s.textP3},
      {"textP4", s.textP4},
      {"compatText", s.compatText},
  };
}

}  // namespace

std::variant<ReadingState, Json> readingOf(const Json& input, const YearDataFolder& yearData) {
  if (!input.is_object() || !input.contains("person1") || !input.contains("person2") || !input["person1"].is_object() ||
      !input["person2"].is_object())
    return refusal(messages::kReadingInputShape);

  ReadingState state;
  ResetReadingState(state);
  PersonInput persons[2] = {readPersonInput(input["person1"], 1), readPersonInput(input["person2"], 2)};
  PersonEntry* entries[2] = {&state.person1, &state.person2};
  ChartRecord* charts[2] = {&state.chart1, &state.chart2};

  for (int i = 0; i < 2; ++i) {
    if (auto tooLong = checkTextLengths(persons[i].texts)) return refusal(tooLong->message, i + 1, tooLong->field);
    auto taken = takeEntry(persons[i].texts, persons[i].options);
    if (auto* refused = std::get_if<EntryRefusal>(&taken))
      return refusal(refused->message, i + 1, entryFieldName(refused->field));
    *entries[i] = std::get<PersonEntry>(taken);
  }
  for (int i = 0; i < 2; ++i) {
    if (persons[i].chart) {
      if (auto bad = checkChartCodes(*persons[i].chart)) return refusal(bad->message, i + 1, bad->field);
      *charts[i] = *persons[i].chart;
      continue;
    }
    try {
      *charts[i] = loadPersonChart(yearData, *entries[i]);
    } catch (const YearDataError& e) {
      bool dayMissing = e.kind() == YearDataError::Kind::MissingDay;
      return refusal(e.what(), i + 1, dayMissing ? "day" : "year");
    }
  }

  AnswersFromInput answers(input);
  ComputeReading(state, answers);
  return state;
}

ReadingResult runReading(const Json& input, const YearDataFolder& yearData) {
  auto reading = readingOf(input, yearData);
  if (auto* refused = std::get_if<Json>(&reading)) return {std::move(*refused), true};
  ReadingState& state = std::get<ReadingState>(reading);
  ComposeBothFeelingTexts(state);
  ComposeCompatibilityText(state);
  return {readingJson(state), false};
}

ExitStatus runReadingCommand(std::istream& in, std::ostream& out, const DataFolders& folders, bool jsonLines) {
  const YearDataFolder yearData = currentYearDataFolder(folders);
  bool anyRefused = false;
  auto answer = [&](const BoundedInput& input) {
    ReadingResult result{refusal(messages::kReadingInputTooLarge), true};
    if (input.state == BoundedInput::State::Read) {
      std::optional<Json> json = parseInput(input.text);
      result = json ? runReading(*json, yearData) : ReadingResult{refusal(messages::kReadingInputNotJson), true};
    }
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
    if (!tooLarge && line.text.find_first_not_of(" \t\r") == std::string::npos) continue;
    answer(line);
    if (tooLarge) break;
  }
  return anyRefused ? kRefused : kSuccess;
}

}  // namespace tavi::cli
