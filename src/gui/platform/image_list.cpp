#include "gui/platform/image_list.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "gui/platform/qt_text.h"
#include "gui/platform/resources.h"

namespace tavi::gui {

QPixmap svgPicture(const QString& resource, QSize size) {
  QSvgRenderer renderer(resourcePath(resource));
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

QPixmap ImageList::picture(std::string_view key, QSize size) const {
  if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end()) return {};
  return svgPicture(QStringLiteral("images/faces/") + qs(key) + QStringLiteral(".svg"), size);
}

}  // namespace tavi::gui
