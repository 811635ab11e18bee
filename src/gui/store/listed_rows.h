#pragma once
// The rows the stored-records window lists: a table's records or the persons a search
// found, as the core listed them. Its grid shows them from here, with no copy of its own;
// the window asks here which record and table a row stands for.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/store/found_list.h"
#include "core/store/store_listing.h"
#include "gui/platform/grid_row_source.h"

namespace tavi::gui {

class ListedRows final : public GridRowSource {
 public:
  ListedRows() = default;
  // The records of the table of `initial`.
  ListedRows(StoredList records, std::string initial);
  explicit ListedRows(FoundList found);

  std::size_t rowCount() const override;
  // The list texts, Num last (column 31).
  std::string_view text(std::size_t row, std::size_t column) const override;

  // The table of the row's record, and the record there.
  std::string_view initial(std::size_t row) const;
  const RecordIdentity& identity(std::size_t row) const;

  // Leaves out the row of a deleted record: the rows below move up one.
  void remove(std::size_t row);

 private:
  // The record of a row, counting the records left out before it.
  std::size_t record(std::size_t row) const;

  std::variant<StoredList, FoundList> records_;
  std::string initial_;               // of a table's records
  std::vector<std::size_t> removed_;  // records left out, ascending
};

}  // namespace tavi::gui
