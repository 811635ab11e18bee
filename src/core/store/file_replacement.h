#pragma once
// The store's files put in place whole (backups, kept copies, exports), with each
// failure a StoreError that names the file.
#include <string>
#include <string_view>

#include "core/platform/whole_file.h"

namespace tavi {

// Puts the temporary file in place. Throws StoreError, naming the target: NotAFile when
// the target is no regular file, DiskFull, or CannotWrite.
void putInPlace(TemporaryFile& temporary);

// Throws StoreError CannotWrite, naming the path, when it names something that exists and
// is no regular file: checked before long work whose result could not be put there.
void expectFileOrFree(const std::string& path);

// Writes the bytes as the file at path, whole or not at all; throws as putInPlace does.
void writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tavi
