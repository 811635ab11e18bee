#include "core/chart/year_data_reader.h"

#include <charconv>
#include <cstdio>

#include "core/chart/year_data_error.h"
#include "core/platform/cp932.h"
#include "core/platform/decimal_text.h"
#include "core/platform/native_path.h"
#include "core/shell/program_settings.h"
#include "resources/texts/messages.h"

namespace tavi {
namespace {

std::string readWholeFile(const std::string& path) {
  std::string bytes;
  std::FILE* file = std::fopen(nativePath(path).c_str(), "rb");
  bool ok = file != nullptr;
  if (ok) {
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    ok = !std::ferror(file);
    std::fclose(file);
  }
  if (!ok) throw YearDataError(YearDataError::Kind::Unreadable, messages::yearFileUnreadable(path));
  return bytes;
}

// Converts the items of one record; `fail(item)` reports the 1-based item number.
class RecordConverter {
 public:
  RecordConverter(const std::array<std::string_view, kDayRecordItemCount>& items, const std::string& path,
                  int record)
      : items_(items), path_(path), record_(record) {}

  int16_t integer(int index) const {
    auto value = parseInt16(items_[index]);
    if (!value) fail(index);
    return *value;
  }

  float real(int index) const {
    std::string_view item = items_[index];
    float value = 0;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (ec != std::errc() || end != item.data() + item.size()) fail(index);
    return value;
  }

  std::string text(int index) const {
    std::string_view item = items_[index];
    for (char c : item) {
      if (static_cast<unsigned char>(c) >= 0x80) {
        auto utf8 = fromCp932(item);
        if (!utf8) fail(index);
        return *utf8;
      }
    }
    return std::string(item);
  }

  [[noreturn]] void fail(int index) const {
    throw YearDataError(YearDataError::Kind::Damaged, messages::yearFileDamaged(path_, record_, index + 1));
  }

 private:
  const std::array<std::string_view, kDayRecordItemCount>& items_;
  const std::string& path_;
  int record_;
};

// Item positions (0-based) of the fields that are not texts.
constexpr int kYear = 0, kMonth = 1, kDay = 2;
constexpr int kHourTextStart = 11;
constexpr int kSeiNumber = 110;
constexpr int kRealGridStart = 126;
constexpr int kInt18Start = 152;

void convertRecord(const RecordConverter& c, DayRecord& r) {
  int i = 0;
  r.year = c.integer(i++);
  r.month = c.integer(i++);
  r.day = c.integer(i++);
  for (std::string* s : {&r.a1a, &r.a1b, &r.a1h, &r.a1d, &r.a90a, &r.text3b, &r.text3c, &r.text3d}) *s = c.text(i++);
  for (auto& block : r.hourText)
    for (auto& s : block) s = c.text(i++);
  for (std::string* s : {&r.text5a, &r.text5b, &r.text5c, &r.seiNumber}) *s = c.text(i++);
  r.seiChangeDay = c.integer(i++);
  r.seiChangeHour = c.integer(i++);
  r.seiChangeMinute = c.integer(i++);
  r.touyouCode = c.text(i++);
  r.int7 = c.integer(i++);
  r.syuCode = c.text(i++);
  r.branchDay = c.text(i++);
  r.branchHour = c.integer(i++);
  r.branchMinute = c.integer(i++);
  r.text9 = c.text(i++);
  r.int9 = c.integer(i++);
  r.real9 = c.real(i++);
  for (std::string* s : {&r.seikuu1, &r.seikuu2, &r.seyouCode}) *s = c.text(i++);
  for (auto& row : r.realGrid)
    for (float& v : row) v = c.real(i++);
  for (std::string* s : {&r.text15a, &r.text15b, &r.text15c, &r.yoA, &r.yoB, &r.yoC, &r.text17a, &r.text17b,
                         &r.text17c})
    *s = c.text(i++);
  r.int17 = c.integer(i++);
  for (int16_t& v : r.int18) v = c.integer(i++);
}

// Checks the numeric items of a record without converting its texts.
void checkNumbers(const RecordConverter& c) {
  for (int i : {kYear, kMonth, kDay, kSeiNumber + 1, kSeiNumber + 2, kSeiNumber + 3, 115, 118, 119, 121, 151})
    c.integer(i);
  for (int i = kInt18Start; i < kDayRecordItemCount; ++i) c.integer(i);
  c.real(122);
  for (int i = kRealGridStart; i < kRealGridStart + 16; ++i) c.real(i);
  static_assert(kHourTextStart + 96 == 107);
}

}  // namespace

std::string yearFileName(int year) {
  if (year < kFirstDataYear || year > kLastDataYear)
    throw YearDataError(YearDataError::Kind::UncoveredYear, messages::uncoveredYear(year));
  return "D" + std::to_string(year) + ".BA";
}

std::string yearDataFolder(std::string_view programFolder, int16_t manualPaths) {
  if (manualPaths != 1) return std::string(programFolder) + "\\Data\\";
  std::string folder = generalSettings(programFolder).IniString("NenFile");
  if (folder.empty()) throw YearDataError(YearDataError::Kind::FolderNotSet, messages::yearDataFolderNotSet());
  return folder;
}

std::string yearDataPath(std::string_view programFolder, int16_t manualPaths, int year) {
  std::string name = yearFileName(year);
  return nativePath(yearDataFolder(programFolder, manualPaths) + name);
}

YearDataFile::YearDataFile(std::string path)
    : path_(std::move(path)), bytes_(readWholeFile(path_)), items_(bytes_) {}

bool YearDataFile::nextItems(Items& items) {
  if (items_.atEnd()) return false;
  int count = items_.nextRecord(items);
  ++recordsRead_;
  if (count < kDayRecordItemCount)
    throw YearDataError(YearDataError::Kind::Damaged, messages::yearFileDamaged(path_, recordsRead_, count + 1));
  return true;
}

int YearDataFile::readDayRecord(DayRecord& record) {
  Items items;
  if (!nextItems(items)) return 1;
  DayRecord read;
  convertRecord(RecordConverter(items, path_, recordsRead_), read);
  record = std::move(read);
  return 0;
}

int YearDataFile::skipToDay(int16_t month, int16_t day, DayRecord& record) {
  Items items;
  while (nextItems(items)) {
    RecordConverter converter(items, path_, recordsRead_);
    checkNumbers(converter);
    if (converter.integer(kMonth) == month && converter.integer(kDay) == day) {
      DayRecord read;
      convertRecord(converter, read);
      record = std::move(read);
      return 0;
    }
  }
  return 1;
}

DayRecord findDayRecord(std::string_view programFolder, int16_t manualPaths, int16_t year, int16_t month,
                        int16_t day) {
  std::string path = yearDataPath(programFolder, manualPaths, year);
  YearDataFile file(path);
  DayRecord record;
  if (file.skipToDay(month, day, record) == 0) return record;
  if (file.recordsRead() == 0) throw YearDataError(YearDataError::Kind::Empty, messages::yearFileEmpty(path));
  throw YearDataError(YearDataError::Kind::MissingDay, messages::dayMissing(path, year, month, day));
}

}  // namespace tavi
