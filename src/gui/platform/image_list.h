#pragma once
// The face pictures by key ("rigaLough", "rakoKihon", "Caution", ...), the program's
// vector artwork.
#include <QString>
#include <array>
#include <string_view>

namespace tavi::gui {

class ImageList {
 public:
  static constexpr std::array<std::string_view, 9> kKeys = {
      "Caution",   "rakoLough", "rakoKihon",    "rakoBigMouth", "rakoAngry",
      "rigaLough", "rigaKihon", "rigaBigMouth", "rigaAngry",
  };

  // The resource path of a key's picture, for a PictureBox; empty for a key the list
  // does not hold.
  QString picture(std::string_view key) const;
};

}  // namespace tavi::gui
