#pragma once
// Rows of texts kept elsewhere that a SpreadGrid shows as it draws them, instead of
// holding converted copies of its own (SpreadGridModel::setSource). Rows and columns
// count from 0.
#include <cstddef>
#include <string_view>

namespace tavi::gui {

class GridRowSource {
 public:
  virtual ~GridRowSource() = default;

  virtual std::size_t rowCount() const = 0;
  // The text of a cell in UTF-8: valid while the source is unchanged; "" for a column
  // the rows do not have.
  virtual std::string_view text(std::size_t row, std::size_t column) const = 0;
};

}  // namespace tavi::gui
