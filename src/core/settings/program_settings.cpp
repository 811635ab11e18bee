#include "core/settings/program_settings.h"

#include "core/platform/decimal_text.h"

namespace tavi {

clsIniEdit generalSettings(std::string_view programFolder) {
  clsIniEdit ini;
  ini.SetObject(std::string(programFolder) + "\\Tavi.ini", "General");
  return ini;
}

int16_t readManualPaths(std::string_view programFolder) {
  long long value = roundHalfEven(leadingNumber(generalSettings(programFolder).IniString("Manual")));
  if (value < -32768 || value > 32767) return 0;
  return static_cast<int16_t>(value);
}

}  // namespace tavi
