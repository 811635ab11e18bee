#pragma once
// The roles and names a screen reader hears for the program's own kinds of widgets, where
// Qt's would mislead: Qt gives a window that is a plain QWidget the role of a client area
// ("filler" on Linux), a picture box none, the help document the role of one edit field,
// and on Linux names a combo box by its current text instead of by its question.
//  - the program's top-level windows: a window, or a dialog, named by their caption;
//  - a picture box: an image, with its description;
//  - the help document: a document, read by line (document_accessible.h);
//  - a combo box: named by its accessible name, its text as its value.

namespace tavi::gui {

// Once, after the application exists.
void installAccessibilityRoles();

}  // namespace tavi::gui
