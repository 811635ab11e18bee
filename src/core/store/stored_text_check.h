#pragma once
// The store's check of the texts it is given: a stored text is one line, so that every
// listing shows one person per line, whoever wrote it.
#include "core/store/stored_person.h"

namespace tavi {

// Throws StoreError TextRefused, naming the column, when a text of the row holds a
// control character or a line break.
void refuseControlCharacters(const StoredPerson& person);

}  // namespace tavi
