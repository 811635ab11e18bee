#pragma once
// The settings of the installation, read from "Tavi.ini" in the program folder,
// section "General": once per command, and handed to what needs them.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/ini_edit.h"

namespace tavi {

// A settings accessor pointed at program folder + "\Tavi.ini", section "General".
clsIniEdit generalSettings(std::string_view programFolder);

// Where the program's files lie, as the settings say.
struct ProgramSettings {
  std::string programFolder;  // the folder of "Tavi.ini"; relative store paths start here
  // The path mode: the leading number of "Manual" rounded to an integer (halves to
  // even); 0 when the file, the key or a number is missing, when the value cannot be
  // read, and for a number outside the 16-bit range (so no huge number reads as 1).
  int16_t manualPaths = 0;
  IniValue yearDataFolder;  // "NenFile": the year data folder when manualPaths is 1
  IniValue storeFile;       // "DataFile": the store's file
};

// The settings of the program folder, from one read of its "Tavi.ini".
ProgramSettings readProgramSettings(std::string_view programFolder);

}  // namespace tavi
