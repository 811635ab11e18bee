#include "core/store/store_path.h"

#include "core/platform/native_path.h"
#include "core/shell/program_settings.h"
#include "core/store/store_error.h"
#include "resources/texts/store_messages.h"

namespace tavi {

std::string storeDatabasePath(std::string_view programFolder, int16_t manualPaths) {
  std::string dataFile = generalSettings(programFolder).IniString("DataFile");
  if (dataFile.empty()) throw StoreError(StoreError::Kind::FileNotSet, messages::storeFileNotSet());
  if (manualPaths == 1) return nativePath(dataFile);
  return nativePath(std::string(programFolder) + dataFile);
}

}  // namespace tavi
