/*
 * Flushes all C output streams, then exits at once with success, skipping atexit handlers and
 * static destructors.
 */
#include "gui/platform/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace tavi::gui {

void endProgramNow() {
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace tavi::gui
