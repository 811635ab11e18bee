// tavi: the reading program with its windows.
#include <QApplication>

#include "gui/platform/program_looks.h"
#include "gui/shell/program.h"
#include "gui/shell/start_up.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tavi::gui::installProgramLooks(app);
  tavi::gui::Program program;
  tavi::gui::showBehindSplash(program.mainWindow());
  return app.exec();
}
