/*
 * Turns a `rank` command line into a request, opens the store, reads back the chosen person and
 * ranks that person against the store, then prints up to `--top` ranked persons. The output is
 * either tab-separated lines under a heading or one JSON object per person. The command line is
 * parsed before any store is opened, so a bad one gets the usage and kUsageError without touching
 * the store. Any StoreError thrown after the store is opened ends as a failure text and kRefused.
 */
#include "cli/rank_command.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "cli/failure_text.h"
#include "cli/json.h"
#include "cli/json_output.h"
#include "cli/tab_text.h"
#include "cli/tool_store.h"
#include "cli/usage_text.h"
#include "core/ranking/ranked_cells.h"
#include "core/ranking/ranking.h"
#include "core/settings/command_line_info.h"
#include "core/settings/program_settings.h"
#include "core/store/dbase.h"
#include "core/store/store_error.h"
#include "resources/texts/command_line_texts.h"

namespace tavi::cli {
namespace {

// "Y" or "N" (either case); nothing for anything else. Not given: N.
std::optional<bool> yesNo(const std::optional<std::string>& word) {
  // A missing option counts as N, so an answer left out means not experienced. Only a word that is
  // given but is not Y or N makes parse fail; for example "--experienced1 yes" gives nothing.
  if (!word) return false;
  if (*word == "Y" || *word == "y") return true;
  if (*word == "N" || *word == "n") return false;
  return std::nullopt;
}

struct RankRequest {
  std::string initial;
  int32_t num = 0;
  std::optional<int32_t> top;
  ExperienceAnswers answers;
  bool json = false;
  DataFolders folders;
  std::optional<std::string> store;  // --store
};

// All options are taken out of args before rest() is read, so only the operands remain, wherever
// the options stood. For example "rank A 3 --top 10" leaves {"A", "3"}. A wrong operand count, an
// experience word other than Y or N, or a NUM or --top that is not a positive number gives
// nothing, which the caller answers with the usage.
std::optional<RankRequest> parse(Arguments& args) {
  RankRequest r;
  r.folders = args.takeDataFolders();
  r.store = args.takeOption("--store");
  const std::optional<std::string> top = args.takeOption("--top");
  const std::optional<bool> man = yesNo(args.takeOption("--experienced1"));
  const std::optional<bool> woman = yesNo(args.takeOption("--experienced2"));
  r.json = args.takeFlag("--json");
  if (args.rest().size() != 2 || !man || !woman) return std::nullopt;
  r.initial = args.rest()[0];
  std::optional<int32_t> num = positiveNumberOf(args.rest()[1]);
  if (!num) return std::nullopt;
  r.num = *num;
  if (top) {
    r.top = positiveNumberOf(*top);
    if (!r.top) return std::nullopt;
  }
  r.answers = {*man, *woman};
  return r;
}

// The cells come from rankedCells in column order and each passes through appendTabText. A tab is
// put only between cells, so a line of three cells has two tabs and no trailing one.
void writeLine(std::ostream& out, const RankedPerson& p, PairSide rankedSide) {
  std::string line;
  for (const std::string& cell : rankedCells(p, rankedSide)) {
    if (!line.empty()) line += '\t';
    appendTabText(line, cell);
  }
  out << line << '\n';
}

Json likingJson(const ScoreSet& scores, std::string_view personality) {
  return {{"total", scores.likingTotal}, {"personalityScore", scores.personalityScore}, {"personality", personality}};
}

// Numbers are taken straight from the ranked person, while the texts are read from the same cells
// the table prints, picked by RankColumn, so both formats show the same texts. The final true is
// the same flag runReadingCommand passes as jsonLines.
void writeJson(std::ostream& out, const RankedPerson& p, PairSide rankedSide) {
  auto cells = rankedCells(p, rankedSide);
  auto cell = [&cells](RankColumn column) -> std::string& { return cells[static_cast<std::size_t>(column)]; };
  writeOutput(out,
              {{"initial", p.initial},
               {"num", p.num},
               {"name", p.name},
               {"birthDate", cell(RankColumn::BirthDate)},
               {"compatTotal", p.compatTotal},
               {"verdict", cell(RankColumn::Verdict)},
               {"bondDistance", p.bondDistance},
               {"bond", cell(RankColumn::Bond)},
               {"liking", likingJson(p.ofOther, cell(RankColumn::Personality))},
               {"likedBy", likingJson(p.byOther, cell(RankColumn::PersonalityByOther))}},
              true);
}

// The record to rank, read back by its values; says why not and gives nothing otherwise.
std::optional<StoredRecord> rankedRecord(DBase& store, const RankRequest& r, bool japanese, std::ostream& err) {
  // The row is first found by initial and number, then read again by the identity found. A row
  // that no longer matches that identity between the two steps is reported as changed, and a row
  // that is not a StoredRecord or whose chart is not intact is reported as damaged.
  std::optional<FoundPerson> listed = store.findNum(r.initial, r.num);
  if (!listed) {
    err << texts::storeNoRecord(japanese, r.initial, r.num) << "\n";
    return std::nullopt;
  }
  std::optional<StoredRead> read = store.readListedRecord(r.initial, listed->identity);
  if (!read) {
    err << texts::storeRecordChanged(japanese, r.initial, r.num) << "\n";
    return std::nullopt;
  }
  const auto* record = std::get_if<StoredRecord>(&*read);
  if (!record || !record->chartIntact) {
    err << texts::rankPersonDamaged(japanese, r.initial, r.num) << "\n";
    return std::nullopt;
  }
  return *record;
}

}  // namespace

ExitStatus runRankCommand(Arguments& args, const CommandStreams& io) {
  std::optional<RankRequest> request = parse(args);
  if (!request) {
    io.err << commandUsage("rank");
    return kUsageError;
  }
  // Worked out before the try so that the catch below can word its message too.
  const bool japanese = japaneseMessages(io.env);
  try {
    DBase store;
    openStore(store, commandStore(request->store, readProgramSettings(request->folders.program)));
    std::optional<StoredRecord> person = rankedRecord(store, *request, japanese, io.err);
    if (!person) return kRefused;
    std::optional<Ranking> ranking = rankAgainstStore(store, *person, request->answers);
    // Persons the ranking left out as damaged are only counted on err; the ranking of the rest is
    // still printed and the status stays kSuccess.
    if (ranking->damaged > 0) io.err << texts::rankLeftOut(japanese, ranking->damaged) << "\n";

    const PairSide rankedSide = rankedSideOf(person->person.sex);
    std::size_t count = ranking->persons.size();
    // --top only lowers the count: with 40 ranked persons, --top 10 prints 10 and --top 100 prints
    // all 40.
    if (request->top) count = std::min(count, static_cast<std::size_t>(*request->top));
    if (!request->json) {
      // The heading is written only for the table format; JSON output has none.
      std::string heading;
      for (std::string_view column : texts::kRankHeadings)
        heading += (heading.empty() ? "" : "\t") + std::string(column);
      io.out << heading << '\n';
    }
    // The loop stops as soon as io.out has failed, for example when its reader went away, so the
    // rest is not formatted for nothing.
    for (std::size_t i = 0; i < count && io.out; ++i)
      request->json ? writeJson(io.out, ranking->persons[i], rankedSide)
                    : writeLine(io.out, ranking->persons[i], rankedSide);
    return kSuccess;
  } catch (const StoreError& e) {
    io.err << failureText(e, japanese) << "\n";
  }
  return kRefused;
}

}  // namespace tavi::cli
