// `tavi-cli store add KA` with the fuzz input as its standard input, into an empty store
// of a program folder holding the year data of 1962 and 2000 and a damaged file for 1963.
// A person it stores must list back as a record the stored-records window can pick, and
// `store update KA 1 --initial SA` of the same input must move it.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/store_command.h"
#include "core/store/dbase.h"
#include "fuzz_support.h"

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

const std::string& programFolder() {
  static const std::string folder = [] {
    const auto& program = tavi::fuzz::programFolderWithYearData();
    tavi::fuzz::writeFile(program / "Tavi.ini", "[General]\r\nManual=0\r\nDataFile=\\Tavi.db\r\n");
    return program.string();
  }();
  return folder;
}

std::string storePath() { return programFolder() + "/Tavi.db"; }

// The command in Japanese, as its users run it; returns its status and what it wrote.
int run(std::vector<std::string> args, const std::string& input, std::string& out) {
  args.insert(args.end(), {"--program-folder", programFolder()});
  std::istringstream in(input);
  std::ostringstream written, err;
  const tavi::Environment japanese = [](std::string_view name) {
    return name == "LANG" ? std::optional<std::string>("ja_JP.UTF-8") : std::nullopt;
  };
  const int status = tavi::cli::runStoreCommand(args, in, written, err, japanese);
  out = written.str();
  check(status == 0 || (status == 2 && !err.str().empty()));
  return status;
}

// The table holds the one person, whom ① can take.
void checkPickable(std::string_view initial) {
  tavi::DBase store;
  store.openFile(storePath());
  const tavi::StoredList listed = store.DataListSet(initial);
  check(listed.size() == 1);
  std::optional<tavi::StoredRead> read = store.readListedRecord(initial, listed.identity(0));
  check(read && std::holds_alternative<tavi::StoredRecord>(*read));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  programFolder();
  tavi::fuzz::freshStore(storePath());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  tavi::fuzz::freshStore(storePath());
  std::string out;
  if (run({"add", "KA"}, input, out) != 0) return 0;
  check(out == "added KA 1\n");
  checkPickable("KA");

  check(run({"update", "KA", "1", "--initial", "SA"}, input, out) == 0);
  check(out == "updated SA 1\n");
  checkPickable("SA");
  return 0;
}
