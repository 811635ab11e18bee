/*
 * Runs `tavi-cli store`. The arguments are parsed into StoreArguments and every option is checked
 * against the subcommand's table entry. Then the program settings are read, the operand count is
 * checked, and the entry's run function gets the arguments and streams. Foreseen failures are
 * thrown as StoreUsageError, Refusal, StoreError or YearDataError and caught in runStoreCommand:
 * the first gives the usage and kUsageError, the others a message and kRefused. Listing
 * subcommands write through writeSpooled so that the store is let go before the output's reader is
 * waited on.
 */
#include "cli/store_command.h"

#include <istream>
#include <optional>
#include <ostream>

#include "cli/arguments.h"
#include "cli/command_table.h"
#include "cli/failure_text.h"
#include "cli/input_checks.h"
#include "cli/json_input.h"
#include "cli/person_json.h"
#include "cli/spooled_output.h"
#include "cli/store_arguments.h"
#include "cli/store_output.h"
#include "cli/store_transfer_command.h"
#include "cli/tool_store.h"
#include "cli/usage_text.h"
#include "core/chart/year_data_error.h"
#include "core/chart/year_data_folder.h"
#include "core/platform/fixed_text.h"
#include "core/settings/command_line_info.h"
#include "core/settings/program_settings.h"
#include "core/store/data_creation.h"
#include "core/store/dbase.h"
#include "core/store/server_store.h"
#include "core/store/store_copy.h"
#include "core/store/store_creation.h"
#include "core/store/store_path.h"
#include "resources/texts/command_line_texts.h"
#include "resources/texts/store_messages.h"

namespace tavi::cli {
namespace {

// A failure the command foresaw, with its message in the language of the locale.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Refuses an option given to a subcommand whose usage does not name it.
void expectOptionOf(bool given, const std::string& command, std::string_view option) {
  // An option given with an unknown subcommand is refused here. Since this runs before
  // runStoreCommand looks the subcommand up, "store foo --json" is reported as a misplaced option,
  // not as an unknown subcommand.
  const StoreSubcommand* subcommand = findStoreSubcommand(command);
  if (given && !(subcommand && takesOption(*subcommand, option)))
    throw StoreUsageError(std::string(option) + " does not belong to " + command);
}

// Options are taken out wherever they stand, and what is left becomes the words; a leftover word
// beginning with "--" is an option that no subcommand takes. Settings are not read here, so a
// usage error never reads them.
StoreArguments parseArguments(const std::vector<std::string>& args) {
  Arguments arguments(args);
  StoreArguments parsed;
  parsed.folders = arguments.takeDataFolders();
  parsed.json = arguments.takeFlag("--json");
  parsed.surname = arguments.takeOption("--surname");
  parsed.newInitial = arguments.takeOption("--initial");
  parsed.shiftJis = arguments.takeFlag("--sjis");
  parsed.store = arguments.takeOption("--store");
  parsed.from = arguments.takeOption("--from");
  parsed.to = arguments.takeOption("--to");
  parsed.words = arguments.rest();
  for (const std::string& word : parsed.words)
    if (word.starts_with("--")) throw StoreUsageError("unknown option " + word);
  if (parsed.words.empty()) throw StoreUsageError("a subcommand is needed");
  const std::string& command = parsed.words[0];
  expectOptionOf(parsed.json, command, "--json");
  expectOptionOf(parsed.surname.has_value(), command, "--surname");
  expectOptionOf(parsed.newInitial.has_value(), command, "--initial");
  expectOptionOf(parsed.shiftJis, command, "--sjis");
  expectOptionOf(parsed.from.has_value(), command, "--from");
  expectOptionOf(parsed.to.has_value(), command, "--to");
  return parsed;
}

void expectOperands(const StoreArguments& a, const StoreSubcommand& subcommand) {
  const OperandCount count = operandCount(subcommand);
  // words is never empty here, since parseArguments refuses that. For example "update A 3" gives 2
  // operands.
  const std::size_t given = a.words.size() - 1;
  if (given < count.least || given > count.most) throw StoreUsageError("wrong number of operands for " + a.words[0]);
}

// The row number operand: a number of 1 or more that fits Num.
int32_t rowNumber(const std::string& word) {
  std::optional<int32_t> num = positiveNumberOf(word);
  if (!num) throw StoreUsageError("NUM must be a row number of 1 or more");
  return *num;
}

// The person on standard input, as add and update read it, its texts no longer than
// typing lets them be.
PersonInput readPerson(const StoreArguments& a, std::istream& in) {
  // A too-large input, input that is not JSON and JSON that is not an object are all refused. The
  // person is read with PairSide::First, so options left out take the first window's defaults.
  BoundedInput text = readWholeInput(in);
  if (text.state == BoundedInput::State::TooLarge) throw Refusal(std::string(texts::storeInputTooLarge(a.japanese)));
  std::optional<Json> input = parseInput(text.text);
  if (!input || !input->is_object()) throw Refusal(std::string(texts::storeInputNotJson(a.japanese)));
  PersonInput person = readPersonInput(*input, PairSide::First);
  // Only text lengths are checked here; the entry rules are applied later by registerPerson or
  // updatePerson.
  if (auto tooLong = checkTextLengths(person.texts))
    throw Refusal(texts::storeInputRefused(a.japanese, tooLong->field, tooLong->message));
  return person;
}

[[noreturn]] void refuseEntry(const StoreArguments& a, const std::optional<EntryRefusal>& refusal) {
  // A failed outcome that carries no entry refusal is reported as an invalid initial.
  if (!refusal) throw Refusal(std::string(texts::storeInvalidInitial(a.japanese)));
  throw Refusal(texts::storeInputRefused(a.japanese, entryFieldName(refusal->field), refusal->message));
}

ExitStatus init(const StoreArguments& a, const CommandStreams& io) {
  // A File engine is created at its path; any other engine is reached through connectToStore and
  // its tables are made there. An existing store ends as Kept and still returns kSuccess.
  const StoreLocation location = a.location();
  const std::string& path = location.address;
  const StoreInitOutcome outcome =
      location.engine == StoreEngine::File ? initStore(path) : initServerStore(*connectToStore(location));
  switch (outcome) {
    case StoreInitOutcome::Created: io.out << "created " << path << "\n"; break;
    case StoreInitOutcome::TablesAdded: io.out << "created the tables in " << path << "\n"; break;
    case StoreInitOutcome::Kept: io.out << messages::storeAlreadyExists(path) << "\n"; break;
  }
  return kSuccess;
}

// Writes what read(output) gives, in the format asked, into a spool that is copied to out
// only after read returned: the store is let go before the reader of out is waited on.
template <typename Read>
void writeSpooled(const StoreArguments& a, bool withInitial, std::ostream& out, Read&& read) {
  // The output object writes into the spool, and finish runs after read so that any closing text
  // is in the spool before the copy.
  SpooledOutput spool;
  auto writeWith = [&](auto output) {
    read(output);
    output.finish();
  };
  a.json ? writeWith(JsonOutput(spool, withInitial)) : writeWith(TableOutput(spool, withInitial));
  // copyTo is false only when the temporary file failed, so that alone is refused here; a failing
  // out is left to the caller's check of the stream.
  if (!spool.copyTo(out)) throw Refusal(std::string(texts::spoolNotWritten(a.japanese)));
}

ExitStatus list(const StoreArguments& a, const CommandStreams& io) {
  DBase store;
  openStore(store, a.location());
  writeSpooled(a, false, io.out, [&](auto& output) {
    // Records are listed under a single initial, so withInitial is false and no initial column is
    // written.
    store.listRecords(a.words[1], [&](const ListedRecord& record) { output.write(record); });
  });
  return kSuccess;
}

ExitStatus find(const StoreArguments& a, const CommandStreams& io) {
  // A search text made only of trailing blanks is refused before the store is opened.
  if (trimTrailingBlanks(a.words[1]).empty()) throw Refusal(std::string(texts::storeEmptySearchText(a.japanese)));
  DBase store;
  openStore(store, a.location());
  writeSpooled(a, true, io.out, [&](auto& output) {
    // Found persons may come from any initial, so each is written with its own initial.
    store.visitFoundPersons(
        a.words[1], [&](std::string_view initial, const ListedRow& row) { output.write(row.texts(), initial); });
  });
  return kSuccess;
}

ExitStatus add(const StoreArguments& a, const CommandStreams& io) {
  // The person is read from standard input before the store is opened, so no store is held while
  // the input is waited on.
  PersonInput person = readPerson(a, io.in);
  DBase store;
  openStore(store, a.location());
  RegisterOutcome outcome =
      registerPerson(yearDataFolderOf(a.folders, a.settings), store, person.texts, person.options, a.words[1]);
  // Any outcome other than Stored is refused.
  if (outcome.kind != RegisterOutcome::Kind::Stored) refuseEntry(a, outcome.refusal);
  io.out << "added " << outcome.initial << " " << outcome.num << "\n";
  return kSuccess;
}

ExitStatus update(const StoreArguments& a, const CommandStreams& io) {
  const std::string& initial = a.words[1];
  // NUM is checked before standard input is read, so a bad NUM is a usage error and no input is
  // read.
  const int32_t num = rowNumber(a.words[2]);
  PersonInput person = readPerson(a, io.in);
  DBase store;
  openStore(store, a.location());
  std::optional<FoundPerson> listed = store.findNum(initial, num);
  if (!listed) throw Refusal(texts::storeNoRecord(a.japanese, initial, num));
  // Both surnames are compared without trailing blanks, so "Sato  " matches --surname "Sato". A
  // mismatch refuses the update before the record is changed.
  if (a.surname && trimTrailingBlanks(listed->texts[0]) != trimTrailingBlanks(*a.surname))
    throw Refusal(texts::storeSurnameDiffers(a.japanese, initial, num, *a.surname));
  // The identity found just before is passed on, so the update applies only to that same record.
  // Without --initial the record keeps its initial.
  UpdatePersonOutcome outcome = updatePerson(yearDataFolderOf(a.folders, a.settings), store, initial, listed->identity,
                                             person.texts, person.options, a.newInitial.value_or(initial));
  switch (outcome.kind) {
    case UpdatePersonOutcome::Kind::Updated: break;
    case UpdatePersonOutcome::Kind::Refused:
    // refuseEntry never returns, so control does not fall into the cases below.
    case UpdatePersonOutcome::Kind::InvalidInitial: refuseEntry(a, outcome.refusal);
    case UpdatePersonOutcome::Kind::NotFound:
    // The row was found just before, so a row missing now or changed since is reported as changed.
    case UpdatePersonOutcome::Kind::Changed: throw Refusal(texts::storeRecordChanged(a.japanese, initial, num));
  }
  io.out << "updated " << outcome.initial << " " << outcome.num << "\n";
  return kSuccess;
}

ExitStatus remove(const StoreArguments& a, const CommandStreams& io) {
  const std::string& initial = a.words[1];
  const int32_t num = rowNumber(a.words[2]);
  DBase store;
  openStore(store, a.location());
  // The surname, when given, goes to the delete; a Changed outcome is reported as the surname
  // differing.
  switch (store.DataRecordDelete(initial, num, a.surname)) {
    case DeleteOutcome::Deleted: break;
    case DeleteOutcome::NotFound: throw Refusal(texts::storeNoRecord(a.japanese, initial, num));
    case DeleteOutcome::Changed: throw Refusal(texts::storeSurnameDiffers(a.japanese, initial, num, *a.surname));
  }
  io.out << "deleted " << initial << " " << num << "\n";
  return kSuccess;
}

// expectOperands and expectOptionOf check the command line against the subcommand's entry here,
// through operandCount and takesOption. runStoreCommand then calls the entry's run function.
constexpr StoreSubcommand kStoreSubcommands[] = {
    {.name = "init", .run = &init},
    {.name = "list", .operands = "INITIAL", .options = "[--json]", .inHelp = UsagePlace::AfterPrevious, .run = &list},
    {.name = "find", .operands = "TEXT", .options = "[--json]", .inHelp = UsagePlace::AfterPrevious, .run = &find},
    {.name = "add", .operands = "INITIAL", .readsPerson = true, .inHelp = UsagePlace::AfterPrevious, .run = &add},
    {.name = "update",
     .operands = "INITIAL NUM",
     .options = "[--initial NEW] [--surname SURNAME]",
     .readsPerson = true,
     .run = &update},
    {.name = "delete", .operands = "INITIAL NUM", .options = "[--surname SURNAME]", .run = &remove},
    {.name = "backup", .operands = "FILE", .run = &runBackup},
    {.name = "restore",
     .operands = "FILE",
     .inHelp = UsagePlace::AfterPrevious,
     .inStoreUsage = UsagePlace::AfterPrevious,
     .run = &runRestore},
    {.name = "export",
     .operands = "FILE [INITIAL]",
     .options = "[--sjis]",
     .inHelp = UsagePlace::AfterPrevious,
     .run = &runExport},
    {.name = "import",
     .operands = "FILE",
     .inHelp = UsagePlace::AfterPrevious,
     .inStoreUsage = UsagePlace::AfterPrevious,
     .run = &runImport},
    {.name = "copy", .options = "[--from FILE|URL] --to FILE|URL", .run = &runCopy},
};

}  // namespace

std::span<const StoreSubcommand> storeSubcommands() { return kStoreSubcommands; }

// settings must already be read, as runStoreCommand does before any subcommand runs.
StoreLocation StoreArguments::location() const { return commandStore(store, settings); }

ExitStatus runStoreCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                           const Environment& env) {
  // Worked out before the try so that every catch below can word its message.
  const bool japanese = japaneseMessages(env);
  try {
    StoreArguments a = parseArguments(args);
    a.japanese = japanese;
    // Settings are read only once the arguments parsed without a usage error.
    a.settings = readProgramSettings(a.folders.program);
    const StoreSubcommand* subcommand = findStoreSubcommand(a.words[0]);
    if (!subcommand) throw StoreUsageError("unknown subcommand " + a.words[0]);
    expectOperands(a, *subcommand);
    return subcommand->run(a, CommandStreams{in, out, err, env});
  } catch (const StoreUsageError& e) {
    // Only usage errors are followed by the store's usage text.
    err << "tavi-cli store: " << e.what() << "\n" << storeUsage();
    return kUsageError;
  } catch (const Refusal& e) {
    err << e.what() << "\n";
  } catch (const StoreError& e) {
    err << failureText(e, japanese) << "\n";
  } catch (const YearDataError& e) {
    err << failureText(e, japanese) << "\n";
  }
  return kRefused;
}

}  // namespace tavi::cli
