/*
 * Reads the General section of the program folder's Tavi.ini with one ReadValues call. "Manual"
 * becomes a 16-bit path mode, and the two file settings are passed on as read.
 */
#include "core/settings/program_settings.h"

#include <array>

#include "core/platform/decimal_text.h"

namespace tavi {
namespace {

// The rounded leading number is kept only inside the int16_t range; anything else becomes 0.
int16_t manualPathsOf(const IniValue& manual) {
  long long value = roundHalfEven(leadingNumber(manual.text));
  if (value < -32768 || value > 32767) return 0;
  return static_cast<int16_t>(value);
}

}  // namespace

clsIniEdit generalSettings(std::string_view programFolder) {
  clsIniEdit ini;
  // The file name is joined with a backslash, which clsIniEdit accepts as a folder separator.
  ini.SetObject(std::string(programFolder) + "\\Tavi.ini", "General");
  return ini;
}

ProgramSettings readProgramSettings(std::string_view programFolder) {
  // values[0], [1] and [2] follow this key order.
  constexpr std::array<std::string_view, 3> kKeys = {"Manual", "NenFile", "DataFile"};
  std::vector<IniValue> values = generalSettings(programFolder).ReadValues(kKeys);
  return {.programFolder = std::string(programFolder),
          .manualPaths = manualPathsOf(values[0]),
          .yearDataFolder = std::move(values[1]),
          .storeFile = std::move(values[2])};
}

}  // namespace tavi
