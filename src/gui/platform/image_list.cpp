/*
 * Turns a face key into its SVG resource path.
 */
#include "gui/platform/image_list.h"

#include <algorithm>

#include "gui/platform/qt_text.h"

namespace tavi::gui {

QString ImageList::picture(std::string_view key) const {
  // Unknown keys give an empty path: no picture.
  if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end()) return {};
  return QStringLiteral("images/faces/") + qs(key) + QStringLiteral(".svg");
}

}  // namespace tavi::gui
