#pragma once
// The program's looks, the same whatever the locale: Qt's own Japanese texts for
// standard dialogs, the IPA fonts, one widget style, the window icon and a focus ring
// that can be seen on every window's background.

class QApplication;

namespace tavi::gui {

void installProgramLooks(QApplication& app);

}  // namespace tavi::gui
