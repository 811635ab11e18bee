/*
 * Sets up the application's look once at start-up. It makes Japanese the default locale and
 * installs Qt's Japanese base translations when they are found. It then sets the Fusion style, the
 * application font and the window icon, and starts the focus ring following focus.
 */
#include "gui/platform/program_looks.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include "gui/platform/focus_ring.h"
#include "gui/platform/fonts.h"
#include "gui/platform/resources.h"

namespace tavi::gui {

void installProgramLooks(QApplication& app) {
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto* translator = new QTranslator(&app);
  // When the qtbase file is not in Qt's translations folder, load fails and no translator is
  // installed, so Qt's built-in texts stay.
  if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setFont(windowsFont(kPGothic, 9));
  QApplication::setWindowIcon(QIcon(resourcePath(QStringLiteral("images/app_icon.svg"))));
  FocusRing::followFocus(app);
  app.setQuitOnLastWindowClosed(false);  // the program ends with its main window, and only then
}

}  // namespace tavi::gui
