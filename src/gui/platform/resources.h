#pragma once
// The program's compiled-in artwork and help.
#include <QString>

namespace tavi::gui {

// ":/" + path inside resources/ ("images/splash.svg", "help/tavi_help.html"); the
// resources are registered on first use.
QString resourcePath(const QString& path);

}  // namespace tavi::gui
