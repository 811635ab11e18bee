#include "core/store/store_listing.h"

#include <charconv>

#include "core/store/blood_type.h"
#include "core/store/sqlite_connection.h"
#include "resources/texts/store_list_texts.h"

namespace tavi {
namespace {

// List columns (0-based) that show a code as a text.
constexpr int kBloodColumn = 7;
constexpr int kEldestColumn = 11;
constexpr int kSexColumn = 12;

std::string integerText(int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string cellText(const SqliteStatement& row, int column) {
  if (row.isNull(column)) return {};
  if (row.isInteger(column)) return integerText(row.integer(column));
  if (row.isReal(column)) return generalNumberText(row.real(column));
  return std::string(row.text(column));
}

}  // namespace

std::string generalNumberText(double value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

void fillListedRecord(const SqliteStatement& row, ListedRecord& record) {
  for (int column = 0; column < static_cast<int>(kStoreColumnCount); ++column) {
    switch (column) {
      case kBloodColumn: {
        std::string text;
        int64_t code = row.integer(column);
        BloodTypeText(code == static_cast<int16_t>(code) ? static_cast<int16_t>(code) : int16_t{0}, text);
        record[column] = std::move(text);
        break;
      }
      case kEldestColumn:
        record[column] = row.integer(column) == 1 ? texts::kEldestMark : texts::kNotEldestMark;
        break;
      case kSexColumn:
        record[column] = row.integer(column) == 1 ? texts::kMaleMark : texts::kFemaleMark;
        break;
      default:
        record[column] = cellText(row, column);
    }
  }
}

}  // namespace tavi
