/*
 * Walks the text of a year data file with a single cursor, pos_, and hands out items as views into
 * that text; nextRecord gathers them 160 at a time. contentEnd_ is fixed once in the constructor,
 * so atEnd ignores trailing blanks and line ends.
 */
#include "core/chart/year_data_items.h"

#include <algorithm>

namespace tavi {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

YearDataItems::YearDataItems(std::string_view text) : text_(text) {
  std::size_t last = text.find_last_not_of(" \t\r\n");
  // When no content character is found, contentEnd_ is 0, so an empty or all-blank text is at its
  // end at once.
  contentEnd_ = last == std::string_view::npos ? 0 : last + 1;
}

bool YearDataItems::atLineEnd() const { return pos_ < text_.size() && isLineEnd(text_[pos_]); }

void YearDataItems::skipBlanks() {
  while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

// CR LF, a lone CR or a lone LF.
void YearDataItems::skipLineEnd() {
  // Taking an optional CR and then an optional LF consumes at most one line end, so a second
  // consecutive line end is left to become an empty item.
  if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

bool YearDataItems::next(std::string_view& item) {
  if (atEnd()) return false;
  skipBlanks();
  if (atLineEnd()) {  // a blank line
    item = {};
    skipLineEnd();
    return true;
  }
  if (text_[pos_] == '"') {
    // An unclosed quote takes the rest of the text as the item; anything after the closing quote
    // up to the separator is dropped, so "ab"cd, yields ab.
    std::size_t close = std::min(text_.find('"', pos_ + 1), text_.size());
    item = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = std::min(close + 1, text_.size());
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
  } else {
    std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > start && isBlank(text_[end - 1])) --end;
    item = text_.substr(start, end - start);
  }
  if (pos_ < text_.size() && text_[pos_] == ',') {
    ++pos_;
    skipBlanks();  // a line end right after the comma belongs to it
  }
  // After a comma this eats only a line end that follows it directly or after blanks; a second
  // line end stays and becomes an empty item.
  skipLineEnd();
  return true;
}

int YearDataItems::nextRecord(std::array<std::string_view, kDayRecordItemCount>& items) {
  int count = 0;
  while (count < kDayRecordItemCount && next(items[count])) ++count;
  return count;
}

}  // namespace tavi
