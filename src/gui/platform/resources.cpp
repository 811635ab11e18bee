#include "gui/platform/resources.h"

#include <QtGlobal>

// The resource initialiser lives in a static library, so it is called by name.
static void registerResources() { Q_INIT_RESOURCE(tavi); }

namespace tavi::gui {

QString resourcePath(const QString& path) {
  static const bool registered = (registerResources(), true);
  Q_UNUSED(registered);
  return QStringLiteral(":/") + path;
}

}  // namespace tavi::gui
