/*
 * Resolves the store that the DataFile setting names. storeLocation sends a value readable as a
 * server URL to storeLocationOf, and every other case, including a setting that was not read, to
 * storeDatabasePath, which makes a native file path or throws FileNotSet.
 */
#include "core/store/store_path.h"

#include "core/platform/native_path.h"
#include "core/settings/program_settings.h"
#include "core/store/store_error.h"
#include "resources/texts/messages.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

constexpr std::string_view kDataFileSetting = "データファイル（DataFile）";

}  // namespace

StoreLocation storeLocation(const ProgramSettings& settings) {
  // Only a value actually read can name a server; an unreadable or damaged setting goes on to
  // storeDatabasePath, which reports it.
  if (settings.storeFile.state == IniValue::State::Read && messages::isServerAddress(settings.storeFile.text))
    return storeLocationOf(settings.storeFile.text);
  return {StoreEngine::File, storeDatabasePath(settings)};
}

std::string storeDatabasePath(const ProgramSettings& settings) {
  const IniValue& value = settings.storeFile;
  if (value.state == IniValue::State::Unreadable)
    throw StoreError(StoreError::Kind::FileNotSet, messages::settingUnreadable(kDataFileSetting));
  if (value.state == IniValue::State::Damaged)
    throw StoreError(StoreError::Kind::FileNotSet, messages::settingsFileDamaged());
  const std::string& dataFile = value.text;
  if (dataFile.empty()) throw StoreError(StoreError::Kind::FileNotSet, messages::storeFileNotSet());
  // No separator is added between folder and value, so the value's leading separator is what joins
  // them.
  if (settings.manualPaths == 1) return nativePath(dataFile);
  return nativePath(settings.programFolder + dataFile);
}

}  // namespace tavi
