#pragma once
// Comma-separated text as RFC 4180 writes it: fields in double quotes when they hold
// a comma, a quote or a line break, quotes doubled inside them, records ending in CRLF.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

// Appends the field, quoted when it needs to be.
void appendCsvField(std::string& line, std::string_view field);

struct CsvRecord {
  std::size_t line = 0;             // the line it starts on, counted from 1
  std::vector<std::string> fields;  // at most the parser's maxFields
  std::size_t fieldCount = 0;       // all the fields it has
  bool badQuotes = false;           // a quote inside an unquoted field, text after a closing quote, or no closing quote
};

// Splits the text into records. A record ends at CRLF, LF or CR outside quotes; a
// quoted field may hold line breaks. Empty lines are no records. A record with bad
// quotes ends at the next line end (or the text's end, for a quote never closed).
std::vector<CsvRecord> parseCsv(std::string_view text, std::size_t maxFields);

}  // namespace tavi
