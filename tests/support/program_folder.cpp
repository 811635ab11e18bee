/*
 * Fills a TempFolder with what the program reads: a "Data" folder made at construction, and on
 * request a "Tavi.ini" of given bytes and an empty store at "Tavi.db".
 */
#include "program_folder.h"

#include <fstream>

#include "core/platform/data_folders.h"
#include "core/settings/program_settings.h"
#include "core/store/store_creation.h"

namespace tavi::test {

ProgramFolder::ProgramFolder() { std::filesystem::create_directory(data()); }

YearDataFolder ProgramFolder::yearData() const { return yearDataFolderOf(singleFolder(str()), ProgramSettings{}); }

void ProgramFolder::writeSettings(const std::string& cp932Text) const {
  // Binary mode keeps the "\r\n" line ends and the CP932 bytes as given; the temporary stream is
  // flushed and closed at the end of the statement.
  std::ofstream(path() / "Tavi.ini", std::ios::binary) << cp932Text;
}

void ProgramFolder::writeSettings(std::string_view manual, std::string_view dataFile) const {
  writeSettings("[General]\r\nManual=" + std::string(manual) + "\r\nDataFile=" + std::string(dataFile) + "\r\n");
}

std::string ProgramFolder::addEmptyStore() const {
  writeSettings("0", "\\Tavi.db");
  createEmptyStore(storePath());
  return storePath();
}

}  // namespace tavi::test
