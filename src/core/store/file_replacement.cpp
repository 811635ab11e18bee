/*
 * Turns the whole-file writer's failures into StoreErrors that name the file: a full disk becomes
 * DiskFull, and every other failure becomes CannotWrite with the text from wholeFileFailureText.
 */
#include "core/store/file_replacement.h"

#include "core/store/store_error.h"

namespace tavi {
namespace {

void throwIfFailed(const std::optional<WholeFileFailure>& failure, const std::string& path) {
  if (!failure) return;
  const auto kind = *failure == WholeFileFailure::DiskFull ? StoreError::Kind::DiskFull : StoreError::Kind::CannotWrite;
  throw StoreError(kind, wholeFileFailureText(*failure, path));
}

}  // namespace

void expectFileOrFree(const std::string& path) {
  // NotAFile goes through the same mapping, so it is thrown as CannotWrite.
  if (!isFileOrFree(path)) throwIfFailed(WholeFileFailure::NotAFile, path);
}

void putInPlace(TemporaryFile& temporary) { throwIfFailed(temporary.putInPlace(), temporary.target()); }

void writeFileAtomically(const std::string& path, std::string_view bytes) {
  throwIfFailed(writeWholeFile(path, bytes), path);
}

}  // namespace tavi
