#pragma once
// The role a screen reader hears for the program's own top-level windows. Qt gives a
// window that is a plain QWidget the role of a client area ("filler" on Linux); these
// windows report the role of a window, or of a dialog, named by their caption.

namespace tavi::gui {

// Once, after the application exists.
void installWindowAccessibility();

}  // namespace tavi::gui
