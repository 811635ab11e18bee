/*
 * Writes listed records either as tab-separated lines or as one JSON array, sending each record to
 * the stream as soon as write() is called. Each line or object is first built in a reused member
 * string and then written in one call. TableOutput writes its heading line just before its first
 * record. When no record came, finish() writes the heading instead, so an empty listing still has
 * one. JsonOutput opens the array with its first object and closes it in finish(), which must be
 * called once after the last write().
 */
#include "cli/store_output.h"

#include <ostream>
#include <utility>

#include "cli/json_text.h"
#include "cli/tab_text.h"
#include "resources/texts/store_list_texts.h"

namespace tavi::cli {

template <typename Cells>
void TableOutput::writeLine(std::string_view first, const Cells& cells) {
  // line_ is cleared rather than remade, so one buffer serves every line, and the finished line
  // goes out in a single write.
  line_.clear();
  if (initialColumn_) {
    appendTabText(line_, first);
    line_ += '\t';
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) line_ += '\t';
    appendTabText(line_, cells[i]);
  }
  line_ += '\n';
  out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

void TableOutput::write(const ListedRecord& record, std::string_view initial) {
  if (!std::exchange(headed_, true)) writeLine(texts::kInitialHeading, texts::kListColumnHeadings);
  writeLine(initial, record);
}

void TableOutput::finish() {
  if (!std::exchange(headed_, true)) writeLine(texts::kInitialHeading, texts::kListColumnHeadings);
}

void JsonOutput::write(const ListedRecord& record, std::string_view initial) {
  // The first object also opens the array. Each later object begins with the comma that ends the
  // one before it, so no trailing comma is ever written.
  object_ = std::exchange(first_, false) ? "[\n  {\n    " : ",\n  {\n    ";
  if (initialKey_) {
    appendJsonString(object_, "initial");
    object_ += ": ";
    appendJsonString(object_, initial);
    object_ += ",\n    ";
  }
  for (std::size_t i = 0; i < kStoreColumnCount; ++i) {
    if (i) object_ += ",\n    ";
    appendJsonString(object_, kStoreColumnNames[i]);
    object_ += ": ";
    appendJsonString(object_, record[i]);
  }
  object_ += "\n  }";
  out_.write(object_.data(), static_cast<std::streamsize>(object_.size()));
}

// If nothing was written, first_ is still true and the whole output is "[]". Otherwise only the
// closing bracket of the array is added after the last object.
void JsonOutput::finish() { out_ << (first_ ? "[]\n" : "\n]\n"); }

}  // namespace tavi::cli
