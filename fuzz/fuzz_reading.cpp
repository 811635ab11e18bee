// `tavi-cli reading` with the fuzz input as its standard input, against a program
// folder holding the year data of 1962 and 2000 and a damaged file for 1963; an
// input of several lines is also read as JSON lines.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/reading_command.h"
#include "core/platform/data_folders.h"
#include "fuzz_support.h"

namespace {

const tavi::DataFolders& folders() {
  static const tavi::DataFolders folders = tavi::singleFolder(tavi::fuzz::programFolderWithYearData().string());
  return folders;
}

void run(const std::string& text, bool jsonLines) {
  std::istringstream in(text);
  std::ostringstream out;
  int status = tavi::cli::runReadingCommand(in, out, folders(), jsonLines);
  if (status != 0 && status != 2) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  run(text, false);
  if (text.find('\n') != std::string::npos) run(text, true);
  return 0;
}
