#pragma once
// The records `tavi-cli store list` and `find` write: tab-separated lines under a
// heading line, or one JSON array of objects keyed by column name, written record by
// record as they come.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/store_listing.h"

namespace tavi::cli {

// Writes one line per record after the heading line; the heading is written before
// the first record, or by finish() when there was none. Stored tabs, line breaks and
// backslashes are escaped (see tab_text.h).
class TableOutput {
 public:
  // `initialColumn` puts the heading 頭文字 and each record's initial first.
  TableOutput(std::ostream& out, bool initialColumn) : out_(out), initialColumn_(initialColumn) {}

  void write(const ListedRecord& record, std::string_view initial = {});
  void finish();

 private:
  template <typename Cells>
  void writeLine(std::string_view first, const Cells& cells);

  std::ostream& out_;
  bool initialColumn_;
  bool headed_ = false;
  std::string line_;
};

// Writes the array of objects in the layout of nlohmann::json's dump(2); texts that
// are not UTF-8 are mended rather than refused.
class JsonOutput {
 public:
  JsonOutput(std::ostream& out, bool initialKey) : out_(out), initialKey_(initialKey) {}

  void write(const ListedRecord& record, std::string_view initial = {});
  void finish();

 private:
  std::ostream& out_;
  bool initialKey_;
  bool first_ = true;
  std::string object_;
};

}  // namespace tavi::cli
