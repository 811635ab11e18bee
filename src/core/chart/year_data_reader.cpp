/*
 * Reads a year data file whole into memory, splits it with YearDataItems into 160-item records,
 * and converts each record into a DayRecord by walking the layout of forEachItem with
 * RecordConverter. findDayRecord forms the file name before asking the folder, opens the file and
 * scans records from the start with skipToDay. skipToDay checks the numbers and sign of every
 * record but converts texts only for the matching day. Every parse failure is a Damaged
 * YearDataError naming the file, the 1-based record and the 1-based item.
 */
#include "core/chart/year_data_reader.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "core/chart/day_record_layout.h"
#include "core/chart/year_data_error.h"
#include "core/platform/bounded_file.h"
#include "core/platform/cp932.h"
#include "core/platform/decimal_text.h"
#include "core/platform/native_path.h"
#include "resources/texts/messages.h"

namespace tavi {
namespace {

// Far more than a year of 366 records ever takes.
constexpr std::size_t kMaxYearFileBytes = 16 << 20;

std::string readWholeFile(const std::string& path) {
  BoundedFile read = readBoundedFile(nativePath(path), kMaxYearFileBytes);
  switch (read.status) {
    // Missing and Failed count as Unreadable, while NotRegular and TooLarge leave the switch and
    // reach the Damaged error below.
    case BoundedFile::Status::Read: return std::move(read.bytes);
    case BoundedFile::Status::Missing:
    case BoundedFile::Status::Failed:
      throw YearDataError(YearDataError::Kind::Unreadable, messages::yearFileUnreadable(path));
    case BoundedFile::Status::NotRegular:
    case BoundedFile::Status::TooLarge: break;
  }
  throw YearDataError(YearDataError::Kind::Damaged, messages::yearFileNotAFile(path));
}

// Converts the items of one record; `fail(item)` reports the 1-based item number.
class RecordConverter {
 public:
  RecordConverter(const std::array<std::string_view, kDayRecordItemCount>& items, const std::string& path, int record)
      : items_(items), path_(path), record_(record) {}

  int16_t integer(int index) const {
    auto value = parseInt16(items_[index]);
    // fail is [[noreturn]], so *value is reached only when parsing succeeded.
    if (!value) fail(index);
    return *value;
  }

  // A decimal number, with or without a sign, that a float holds; no infinity or NaN.
  float real(int index) const {
    std::string_view item = items_[index];
    // from_chars does not accept a leading '+', so a single one is dropped first: "+2.5" parses as
    // 2.5, while "+-1" keeps its plus and fails.
    if (item.size() > 1 && item[0] == '+' && item[1] != '-') item.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
    // Trailing characters, an out-of-range error or an infinite or NaN result all mark the item
    // damaged; "1.5x" fails because end stops before 'x'.
    if (ec != std::errc() || end != item.data() + item.size() || !std::isfinite(value)) fail(index);
    return value;
  }

  std::string text(int index) const {
    std::string_view item = items_[index];
    for (char c : item) {
      // Pure ASCII items are copied as they are; the first byte of 0x80 or above sends the whole
      // item through CP932-to-UTF-8 conversion, and a failed conversion marks the item damaged.
      if (static_cast<unsigned char>(c) >= 0x80) {
        auto utf8 = fromCp932(item);
        if (!utf8) fail(index);
        return *utf8;
      }
    }
    return std::string(item);
  }

  // Exactly one of "1" to "12", as the reading takes it.
  std::string sign(int index) const {
    std::string_view item = items_[index];
    bool oneDigit = item.size() == 1 && item[0] >= '1' && item[0] <= '9';
    // Only "1" to "9" and "10" to "12" pass; "0", "01" and "13" fail.
    bool twoDigits = item.size() == 2 && item[0] == '1' && item[1] >= '0' && item[1] <= '2';
    if (!oneDigit && !twoDigits) fail(index);
    return std::string(item);
  }

  [[noreturn]] void fail(int index) const {
    // Turns the 0-based index into the 1-based item number used in the message.
    throw YearDataError(YearDataError::Kind::Damaged, messages::yearFileDamaged(path_, record_, index + 1));
  }

 private:
  const std::array<std::string_view, kDayRecordItemCount>& items_;
  const std::string& path_;
  int record_;
};

// Converts a record's items into its fields. With numbersOnly the texts are left
// alone: their conversion is only needed for the record that is kept.
void convertRecord(const RecordConverter& c, DayRecord& r, bool numbersOnly) {
  // i counts the visits, so the item each field reads is given by its position in the walk of
  // forEachItem.
  int i = 0;
  auto convert = [&](ItemKind kind, auto& field) {
    const int at = i++;
    using Field = std::remove_cvref_t<decltype(field)>;
    // Chooses by the field's C++ type: integers and reals are always parsed, a Sign text is always
    // checked, and other texts are converted only when numbersOnly is false.
    if constexpr (std::is_same_v<Field, int16_t>)
      field = c.integer(at);
    else if constexpr (std::is_same_v<Field, float>)
      field = c.real(at);
    else if (kind == ItemKind::Sign)
      field = c.sign(at);
    else if (!numbersOnly)
      field = c.text(at);
  };
  forEachItem(r, convert);
}

}  // namespace

std::string yearFileName(int year) {
  // The range check comes first, so an uncovered year fails before any folder or file is involved;
  // 2023, for example, gives "D2023.BA".
  if (year < kFirstDataYear || year > kLastDataYear)
    throw YearDataError(YearDataError::Kind::UncoveredYear, messages::uncoveredYear(year));
  return "D" + std::to_string(year) + ".BA";
}

std::string yearDataPath(const YearDataFolder& folder, int year) {
  std::string name = yearFileName(year);
  // folder.path() may throw the folder's failure, but only after yearFileName has passed.
  return nativePath(folder.path() + name);
}

// Members are initialised in declaration order: path_, then bytes_ from the file, then items_,
// which views bytes_ and therefore depends on it being read first.
YearDataFile::YearDataFile(std::string path) : path_(std::move(path)), bytes_(readWholeFile(path_)), items_(bytes_) {}

bool YearDataFile::nextItems(Items& items) {
  if (items_.atEnd()) return false;
  int count = items_.nextRecord(items);
  // A record is counted as soon as it is started, so a short final record is reported with its own
  // number and the item after the last one read: a record cut at 100 items names item 101.
  ++recordsRead_;
  if (count < kDayRecordItemCount)
    throw YearDataError(YearDataError::Kind::Damaged, messages::yearFileDamaged(path_, recordsRead_, count + 1));
  return true;
}

int YearDataFile::readDayRecord(DayRecord& record) {
  Items items;
  if (!nextItems(items)) return 1;
  // The record is built in a local and moved out only after conversion succeeds, so a throw leaves
  // the caller's record unchanged.
  DayRecord read;
  convertRecord(RecordConverter(items, path_, recordsRead_), read, false);
  record = std::move(read);
  return 0;
}

int YearDataFile::skipToDay(int16_t month, int16_t day, DayRecord& record) {
  Items items;
  DayRecord read;
  while (nextItems(items)) {
    RecordConverter converter(items, path_, recordsRead_);
    // The first pass fills only numbers and the sign, which is enough to compare month and day;
    // the second pass on the same items adds the texts only for the match.
    convertRecord(converter, read, true);
    if (read.month == month && read.day == day) {
      convertRecord(converter, read, false);
      record = std::move(read);
      return 0;
    }
  }
  return 1;
}

DayRecord findDayRecord(const YearDataFolder& folder, int16_t year, int16_t month, int16_t day) {
  std::string path = yearDataPath(folder, year);
  YearDataFile file(path);
  DayRecord record;
  if (file.skipToDay(month, day, record) == 0) return record;
  // A file whose records were never started held only blanks and line ends, so it is reported as
  // Empty rather than as a missing day.
  if (file.recordsRead() == 0) throw YearDataError(YearDataError::Kind::Empty, messages::yearFileEmpty(path));
  throw YearDataError(YearDataError::Kind::MissingDay, messages::dayMissing(path, year, month, day));
}

}  // namespace tavi
