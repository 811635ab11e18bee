#pragma once
// The per-user program folder of an installed program, readied at each start.
#include "core/platform/data_folders.h"

namespace tavi {

// For folders with a settings template: creates the program folder (readable by its
// owner only), copies "Tavi.ini" from the template when it is missing, and, unless
// "Manual" is 1, creates the empty store that "DataFile" names when it is missing.
// Nothing existing is replaced, and two programs starting at once do not clash.
// Failures are not reported here: the settings and the store report what they lack
// when they are used. Does nothing for folders used as they are.
void prepareUserProgramFolder(const DataFolders& folders);

// The folders of the running executable (chooseDataFolders on its folder, the
// process environment and the folder's writability), readied.
DataFolders programDataFolders();

}  // namespace tavi
