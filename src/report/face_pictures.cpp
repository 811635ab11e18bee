#include "report/face_pictures.h"

#include <QtGlobal>

// The resource initialiser lives in a static library, so it is called by name.
static void initFaceResources() { Q_INIT_RESOURCE(faces); }

namespace tavi::report {

void registerFacePictures() {
  static const bool registered = (initFaceResources(), true);
  Q_UNUSED(registered);
}

QString facePicturePath(std::string_view key) {
  registerFacePictures();
  return QStringLiteral(":/images/faces/") + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())) +
         QStringLiteral(".svg");
}

}  // namespace tavi::report
