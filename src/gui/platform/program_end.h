#pragma once
// Ending the program at once: no further window handler runs, so no window saves its
// placement, and the process exits. Everything stored is already committed.

namespace tavi::gui {

[[noreturn]] void endProgramNow();

}  // namespace tavi::gui
