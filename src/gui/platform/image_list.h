#pragma once
// The face pictures by key ("rigaLough", "rakoKihon", "Caution", ...), drawn from the
// program's vector artwork at the size asked.
#include <QPixmap>
#include <QSize>
#include <array>
#include <string_view>

namespace tavi::gui {

class ImageList {
 public:
  static constexpr std::array<std::string_view, 9> kKeys = {
      "Caution",   "rakoLough", "rakoKihon",    "rakoBigMouth", "rakoAngry",
      "rigaLough", "rigaKihon", "rigaBigMouth", "rigaAngry",
  };

  // The picture of a key, or a null pixmap for a key the list does not hold.
  QPixmap picture(std::string_view key, QSize size) const;
};

// An SVG of the resources drawn into a transparent pixmap of the given size.
QPixmap svgPicture(const QString& resource, QSize size);

}  // namespace tavi::gui
