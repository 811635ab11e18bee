// "Tavi.ini" from the fuzz input: the settings the program reads at start and
// before each year data lookup, then a write of "Manual" and "NenFile", which
// must read back as written whatever the rest of the file holds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/chart/year_data_error.h"
#include "core/chart/year_data_folder.h"
#include "core/chart/year_data_reader.h"
#include "core/platform/data_folders.h"
#include "core/settings/program_settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tavi;
  const std::string folder = fuzz::programFolder().string();
  fuzz::writeFile(fuzz::programFolder() / "Tavi.ini", {reinterpret_cast<const char*>(data), size});

  const DataFolders folders = singleFolder(folder);
  clsIniEdit settings = generalSettings(folder);
  (void)settings.IniInteger("Manual");
  try {
    (void)yearDataPath(currentYearDataFolder(folders), 2000);
  } catch (const YearDataError&) {
  }

  const std::string nenFile = "D:\\年データ\\";
  if (!settings.IniString("Manual", "1") || !settings.IniString("NenFile", nenFile)) __builtin_trap();
  const ProgramSettings written = readProgramSettings(folder);
  if (written.manualPaths != 1 || written.yearDataFolder.text != nenFile) __builtin_trap();
  if (yearDataFolderOf(folders, written).path() != nenFile) __builtin_trap();
  return 0;
}
