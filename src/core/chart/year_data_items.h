#pragma once
// Splits the text of a year data file into items: items are separated by a comma
// or a line end, leading blanks are skipped, and a text item may be enclosed in
// double quotation marks that are not part of its value. A line holding nothing
// but blanks is an empty item; a line end right after a comma separates nothing
// further, and blank lines at the end of the text hold no items.
#include <array>
#include <string_view>

#include "core/chart/day_record.h"

namespace tavi {

class YearDataItems {
 public:
  explicit YearDataItems(std::string_view text);

  // True when no item is left (only blanks and line ends remain).
  bool atEnd() const { return pos_ >= contentEnd_; }

  // The next item's value; false at the end of the text.
  bool next(std::string_view& item);

  // The next record's items; returns how many were read (fewer than 160 only
  // when the text ended inside the record).
  int nextRecord(std::array<std::string_view, kDayRecordItemCount>& items);

 private:
  bool atLineEnd() const;
  void skipBlanks();
  void skipLineEnd();

  std::string_view text_;
  std::size_t contentEnd_;  // just past the last character that is no blank or line end
  std::size_t pos_ = 0;
};

}  // namespace tavi
