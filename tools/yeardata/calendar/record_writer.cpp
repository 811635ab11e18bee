/*
 * Turns day records into the text lines of a year file and then into its bytes. recordLine feeds a
 * record's fields, in a fixed order, to a LineBuilder, which puts a comma before every item but
 * the first. yearFileBytes joins the lines, ends each one with CR LF and converts the whole UTF-8
 * text to CP932 in a single step, so one character CP932 lacks fails the whole file.
 */
#include "tools/yeardata/calendar/record_writer.h"

#include <charconv>
#include <stdexcept>

#include "core/platform/cp932.h"

namespace tavi::yeardata {
namespace {

class LineBuilder {
 public:
  void integer(int16_t value) { separate() += std::to_string(value); }

  void real(float value) {
    // The shortest plain decimal that reads back as the same 32-bit value.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    separate().append(buffer, result.ptr);
  }

  void text(const std::string& value) {
    // The check comes before anything is appended, so a rejected text leaves the line as it was.
    if (value.find_first_of("\"\r\n") != std::string::npos)
      throw std::invalid_argument("a text item cannot hold a double quote or a line end: " + value);
    separate() += '"';
    line_ += value;
    line_ += '"';
  }

  // Moves the line out, leaving the builder's own line moved-from, so it is called once, at the
  // end of recordLine.
  std::string take() { return std::move(line_); }

 private:
  std::string& separate() {
    // For example, the items 1, 2 and "a" give 1,2,"a", with no comma at the front or the end.
    if (!line_.empty()) line_ += ',';
    return line_;
  }
  std::string line_;
};

}  // namespace

std::string recordLine(const DayRecord& r) {
  LineBuilder line;
  // The order of these calls is the column order of the line; moving one shifts every later item
  // to another column.
  for (int16_t value : {r.year, r.month, r.day}) line.integer(value);
  for (const std::string* s : {&r.a1a, &r.a1b, &r.a1h, &r.a1d, &r.a90a, &r.text3b, &r.text3c, &r.text3d}) line.text(*s);
  // Blocks come one after another, each giving its texts in order.
  for (const auto& block : r.hourText)
    for (const std::string& s : block) line.text(s);
  for (const std::string* s : {&r.text5a, &r.text5b, &r.text5c, &r.seiNumber}) line.text(*s);
  for (int16_t value : {r.seiChangeDay, r.seiChangeHour, r.seiChangeMinute}) line.integer(value);
  line.text(r.touyouCode);
  line.integer(r.int7);
  line.text(r.syuCode);
  line.text(r.branchDay);
  line.integer(r.branchHour);
  line.integer(r.branchMinute);
  line.text(r.text9);
  line.integer(r.int9);
  line.real(r.real9);
  for (const std::string* s : {&r.seikuu1, &r.seikuu2, &r.seyouCode}) line.text(*s);
  // The grid is written row by row.
  for (const auto& row : r.realGrid)
    for (float value : row) line.real(value);
  for (const std::string* s :
       {&r.text15a, &r.text15b, &r.text15c, &r.yoA, &r.yoB, &r.yoC, &r.text17a, &r.text17b, &r.text17c})
    line.text(*s);
  line.integer(r.int17);
  for (int16_t value : r.int18) line.integer(value);
  return line.take();
}

std::string yearFileBytes(const std::vector<DayRecord>& records) {
  std::string text;
  for (const DayRecord& record : records) {
    text += recordLine(record);
    text += "\r\n";
  }
  // The conversion runs on the joined text, so an unconvertible character is reported without
  // naming its record.
  auto bytes = toCp932(text);
  if (!bytes) throw std::invalid_argument("a text item holds a character that CP932 lacks");
  return *bytes;
}

}  // namespace tavi::yeardata
