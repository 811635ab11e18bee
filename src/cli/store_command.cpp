#include "cli/store_command.h"

#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <utility>

#include "cli/arguments.h"
#include "cli/input_checks.h"
#include "cli/json_input.h"
#include "cli/json_text.h"
#include "cli/person_json.h"
#include "cli/store_transfer_command.h"
#include "cli/tab_text.h"
#include "core/chart/year_data_error.h"
#include "core/chart/year_data_folder.h"
#include "core/settings/program_settings.h"
#include "core/store/data_creation.h"
#include "core/store/dbase.h"
#include "core/store/store_chart_rows.h"
#include "core/store/store_creation.h"
#include "core/store/store_path.h"
#include "resources/texts/messages.h"
#include "resources/texts/store_list_texts.h"
#include "resources/texts/store_messages.h"

namespace tavi::cli {
namespace {

constexpr int kUsageError = 1;
constexpr int kRefused = 2;

constexpr const char* kUsage =
    "usage: tavi-cli store init [--program-folder DIR]\n"
    "       tavi-cli store list INITIAL [--json] [--program-folder DIR]\n"
    "       tavi-cli store add INITIAL [--program-folder DIR]   (the person as JSON on standard input)\n"
    "       tavi-cli store delete INITIAL NUM [--surname SURNAME] [--program-folder DIR]\n"
    "       tavi-cli store backup FILE | restore FILE [--program-folder DIR]\n"
    "       tavi-cli store export FILE [INITIAL] [--sjis] | import FILE [--program-folder DIR]\n";

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The subcommand and its operands, after the options were taken out.
struct StoreArguments {
  std::vector<std::string> words;
  DataFolders folders;
  ProgramSettings settings;  // read once, after the arguments are known to be good
  bool json = false;
  std::optional<std::string> surname;
  bool shiftJis = false;
};

StoreArguments parseArguments(const std::vector<std::string>& args) {
  Arguments arguments(args);
  StoreArguments parsed;
  parsed.folders = arguments.takeDataFolders();
  parsed.json = arguments.takeFlag("--json");
  parsed.surname = arguments.takeOption("--surname");
  parsed.shiftJis = arguments.takeFlag("--sjis");
  parsed.words = arguments.rest();
  for (const std::string& word : parsed.words)
    if (word.starts_with("--")) throw UsageError("unknown option " + word);
  if (parsed.words.empty()) throw UsageError("a subcommand is needed");
  if (parsed.json && parsed.words[0] != "list") throw UsageError("--json belongs to list");
  if (parsed.surname && parsed.words[0] != "delete") throw UsageError("--surname belongs to delete");
  if (parsed.shiftJis && parsed.words[0] != "export") throw UsageError("--sjis belongs to export");
  return parsed;
}

void expectOperands(const StoreArguments& a, std::size_t count) {
  if (a.words.size() != count + 1) throw UsageError("wrong number of operands for " + a.words[0]);
}

// The store as the program opens it at start-up: a failure there is reported by
// the first operation.
void openStore(DBase& store, const ProgramSettings& settings) {
  try {
    store.DataFileOpen(settings);
  } catch (const StoreError&) {
  }
}

int init(const StoreArguments& a, std::ostream& out) {
  expectOperands(a, 0);
  std::string path = storeDatabasePath(a.settings);
  try {
    createEmptyStore(path);
  } catch (const StoreError& e) {
    if (e.kind() != StoreError::Kind::AlreadyExists) throw;
    DBase().openFile(path);  // the file kept must be a store the program can use
    out << e.what() << "\n";
    return 0;
  }
  out << "created " << path << "\n";
  return 0;
}

// The records go out one at a time as the store reads them, one line each; nothing
// is written when the listing fails before its first record.
void printTable(DBase& store, std::string_view initial, std::ostream& out) {
  std::string line;
  auto write = [&](const auto& cells) {
    line.clear();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i) line += '\t';
      appendTabText(line, cells[i]);
    }
    line += '\n';
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  };
  bool headed = false;
  store.listRecords(initial, [&](const ListedRecord& record) {
    if (!std::exchange(headed, true)) write(texts::kListColumnHeadings);
    write(record);
  });
  if (!headed) write(texts::kListColumnHeadings);
}

// One JSON array of objects keyed by column name, in the layout of nlohmann::json's
// dump(2); texts that are not UTF-8 are mended rather than refused.
void printJson(DBase& store, std::string_view initial, std::ostream& out) {
  std::string object;
  bool first = true;
  store.listRecords(initial, [&](const ListedRecord& record) {
    object = std::exchange(first, false) ? "[\n  {\n" : ",\n  {\n";
    for (std::size_t i = 0; i < kStoreColumnCount; ++i) {
      object += i ? ",\n    " : "    ";
      appendJsonString(object, kStoreColumnNames[i]);
      object += ": ";
      appendJsonString(object, record[i]);
    }
    object += "\n  }";
    out.write(object.data(), static_cast<std::streamsize>(object.size()));
  });
  out << (first ? "[]\n" : "\n]\n");
}

int list(const StoreArguments& a, std::ostream& out) {
  expectOperands(a, 1);
  DBase store;
  openStore(store, a.settings);
  a.json ? printJson(store, a.words[1], out) : printTable(store, a.words[1], out);
  return 0;
}

int add(const StoreArguments& a, std::istream& in, std::ostream& out, std::ostream& err) {
  expectOperands(a, 1);
  std::optional<Json> input = parseInput(in);
  if (!input || !input->is_object()) {
    err << messages::kReadingInputNotJson << "\n";
    return kRefused;
  }
  PersonInput person = readPersonInput(*input, 1);
  if (auto tooLong = checkTextLengths(person.texts)) {
    err << tooLong->message << " (" << tooLong->field << ")\n";
    return kRefused;
  }
  DBase store;
  openStore(store, a.settings);
  StoreChartRows rows(store);
  RegisterOutcome outcome =
      registerPerson(yearDataFolderOf(a.folders, a.settings), rows, person.texts, person.options, a.words[1]);
  switch (outcome.kind) {
    case RegisterOutcome::Kind::Refused:
      err << outcome.refusal->message << " (" << entryFieldName(outcome.refusal->field) << ")\n";
      return kRefused;
    case RegisterOutcome::Kind::InvalidInitial: err << messages::kInvalidInitial << "\n"; return kRefused;
    case RegisterOutcome::Kind::Stored: break;
  }
  out << "added " << a.words[1] << " " << rows.lastNum() << "\n";
  return 0;
}

int remove(const StoreArguments& a, std::ostream& out, std::ostream& err) {
  expectOperands(a, 2);
  const std::string& word = a.words[2];
  int32_t num = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), num);
  if (ec != std::errc() || end != word.data() + word.size() || num < 1)
    throw UsageError("NUM must be a row number of 1 or more");
  DBase store;
  openStore(store, a.settings);
  switch (store.DataRecordDelete(a.words[1], num, a.surname)) {
    case DeleteOutcome::Deleted: out << "deleted " << a.words[1] << " " << num << "\n"; return 0;
    case DeleteOutcome::NotFound: out << "no record " << a.words[1] << " " << num << "\n"; return 0;
    case DeleteOutcome::Changed: break;
  }
  err << messages::storeSurnameDiffers(a.words[1], num, *a.surname) << "\n";
  return kRefused;
}

}  // namespace

int runStoreCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  try {
    StoreArguments a = parseArguments(args);
    a.settings = readProgramSettings(a.folders.program);
    const std::string& command = a.words[0];
    if (command == "init") return init(a, out);
    if (command == "list") return list(a, out);
    if (command == "add") return add(a, in, out, err);
    if (command == "delete") return remove(a, out, err);
    if (isStoreTransferCommand(command)) {
      if (!storeTransferOperandsFit(a.words)) throw UsageError("wrong number of operands for " + command);
      return runStoreTransferCommand(a.words, a.folders, a.settings, a.shiftJis, out, err, processEnvironment());
    }
    throw UsageError("unknown subcommand " + command);
  } catch (const UsageError& e) {
    err << "tavi-cli store: " << e.what() << "\n" << kUsage;
    return kUsageError;
  } catch (const StoreError& e) {
    err << e.what() << "\n";
  } catch (const YearDataError& e) {
    err << e.what() << "\n";
  }
  return kRefused;
}

}  // namespace tavi::cli
