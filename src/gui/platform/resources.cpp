#include "gui/platform/resources.h"

#include <QtGlobal>

#include "report/face_pictures.h"

// The resource initialisers live in static libraries, so they are called by name.
static void registerResources() {
  Q_INIT_RESOURCE(tavi);
  tavi::report::registerFacePictures();
}

namespace tavi::gui {

QString resourcePath(const QString& path) {
  static const bool registered = (registerResources(), true);
  Q_UNUSED(registered);
  return QStringLiteral(":/") + path;
}

}  // namespace tavi::gui
