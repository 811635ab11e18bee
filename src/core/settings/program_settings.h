#pragma once
// The settings of the installation, read from "Tavi.ini" in the program folder,
// section "General".
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/ini_edit.h"

namespace tavi {

// A settings accessor pointed at program folder + "\Tavi.ini", section "General".
clsIniEdit generalSettings(std::string_view programFolder);

// The path mode: the leading number of "Manual" rounded to an integer (halves to
// even); 0 when the file, the key or a number is missing, when the value cannot be
// read, and for a number outside the 16-bit range (so no huge number reads as 1).
int16_t readManualPaths(std::string_view programFolder);

}  // namespace tavi
