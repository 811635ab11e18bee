#pragma once
// The program's looks, the same whatever the locale: Qt's own Japanese texts for
// standard dialogs, the IPA fonts, one widget style and the window icon.

class QApplication;

namespace tavi::gui {

void installProgramLooks(QApplication& app);

}  // namespace tavi::gui
