// tavi: the reading program with its windows.
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "core/settings/command_line_info.h"
#include "gui/platform/accessibility_roles.h"
#include "gui/platform/program_looks.h"
#include "gui/shell/program.h"
#include "gui/shell/start_up.h"

int main(int argc, char* argv[]) {
  // Answered before the windows start, so no display is needed.
  if (auto text = tavi::informationText(tavi::InfoProgram::Windows, std::vector<std::string>(argv + 1, argv + argc),
                                        tavi::processEnvironment())) {
    std::cout << *text;
    return 0;
  }
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tavi.Luminato"));
  tavi::gui::installProgramLooks(app);
  tavi::gui::installAccessibilityRoles();
  tavi::gui::Program program;
  tavi::gui::showBehindSplash(program.mainWindow());
  return app.exec();
}
