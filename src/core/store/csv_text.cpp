/*
 * Writes CSV fields and parses CSV text into records. CsvParser walks the text once, keeping a
 * position and a line counter. records() skips empty lines and calls readRecord, which reads
 * comma-separated fields up to a line end; it counts every field but keeps only the first
 * maxFields. A field with bad quotes ends its record at the next line end.
 */
#include "core/store/csv_text.h"

namespace tavi {

void appendCsvField(std::string& line, std::string_view field) {
  // A field with none of these characters is written as it is; otherwise it is quoted with inner
  // quotes doubled, so a"b becomes "a""b".
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    line.append(field);
    return;
  }
  line += '"';
  for (char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

namespace {

class CsvParser {
 public:
  CsvParser(std::string_view text, std::size_t maxFields) : text_(text), maxFields_(maxFields) {}

  std::vector<CsvRecord> records() {
    while (pos_ < text_.size()) {
      if (atLineEnd()) {
        skipLineEnd();  // an empty line
        continue;
      }
      readRecord();
    }
    return std::move(records_);
  }

 private:
  bool atLineEnd() const { return text_[pos_] == '\r' || text_[pos_] == '\n'; }

  void skipLineEnd() {
    // CRLF is consumed as one break; a lone CR or LF also counts as one.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  void readRecord() {
    CsvRecord record;
    record.line = line_;
    std::string field;
    for (;;) {
      field.clear();
      if (!readField(field)) {
        record.badQuotes = true;
        skipToLineEnd();
      }
      // fieldCount keeps counting past the limit; with maxFields 2, "a,b,c" keeps a and b and has
      // a fieldCount of 3.
      if (record.fieldCount++ < maxFields_) record.fields.push_back(field);
      // Text that ends without a line break still closes its last record here.
      if (record.badQuotes || pos_ >= text_.size()) break;
      // A comma always starts another field, so "a," gives two fields, the second one empty.
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      skipLineEnd();
      break;
    }
    records_.push_back(std::move(record));
  }

  // Reads one field up to the comma or line end after it; false for bad quotes.
  bool readField(std::string& field) {
    if (pos_ < text_.size() && text_[pos_] == '"') return readQuotedField(field);
    while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd()) {
      // A quote inside an unquoted field makes the field bad.
      if (text_[pos_] == '"') return false;
      field += text_[pos_++];
    }
    return true;
  }

  bool readQuotedField(std::string& field) {
    ++pos_;
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '"') {
        if (pos_ < text_.size() && text_[pos_] == '"') {
          field += '"';
          ++pos_;
          continue;
        }
        // After a closing quote only a comma, a line end or the end of the text may follow, so
        // "a"b is bad.
        return pos_ >= text_.size() || text_[pos_] == ',' || atLineEnd();
      }
      // Counts line breaks inside quotes so that later records get the right starting line; CRLF
      // is counted once, at its LF.
      if (c == '\n' || (c == '\r' && (pos_ >= text_.size() || text_[pos_] != '\n'))) ++line_;
      field += c;
    }
    return false;  // never closed
  }

  void skipToLineEnd() {
    while (pos_ < text_.size() && !atLineEnd()) ++pos_;
  }

  std::string_view text_;
  std::size_t maxFields_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  std::vector<CsvRecord> records_;
};

}  // namespace

std::vector<CsvRecord> parseCsv(std::string_view text, std::size_t maxFields) {
  return CsvParser(text, maxFields).records();
}

}  // namespace tavi
