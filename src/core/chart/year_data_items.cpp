#include "core/chart/year_data_items.h"

namespace tavi {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void YearDataItems::skipSpace() {
  while (pos_ < text_.size() && (isBlank(text_[pos_]) || isLineEnd(text_[pos_]))) ++pos_;
}

bool YearDataItems::atEnd() {
  skipSpace();
  return pos_ >= text_.size();
}

bool YearDataItems::next(std::string_view& item) {
  if (atEnd()) return false;
  if (text_[pos_] == '"') {
    std::size_t close = text_.find('"', pos_ + 1);
    if (close == std::string_view::npos) close = text_.size();
    item = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
  } else {
    std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && isBlank(text_[end - 1])) --end;
    item = text_.substr(start, end - start);
  }
  if (pos_ < text_.size()) ++pos_;  // the separator
  return true;
}

int YearDataItems::nextRecord(std::array<std::string_view, kDayRecordItemCount>& items) {
  int count = 0;
  while (count < kDayRecordItemCount && next(items[count])) ++count;
  return count;
}

}  // namespace tavi
