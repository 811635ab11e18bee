#pragma once
// The list of a table as the stored-records window shows it: per record the
// texts of the 32 list columns.
#include <array>
#include <string>
#include <vector>

#include "core/store/store_tables.h"

namespace tavi {

class SqliteStatement;

using ListedRecord = std::array<std::string, kStoreColumnCount>;
using StoredList = std::vector<ListedRecord>;

// A number in the general format: up to 15 significant digits, no trailing zeros.
std::string generalNumberText(double value);

// Fills the 32 texts from a row of the 32 columns in table order: numbers in the
// general format, texts as stored (trailing blanks kept), the blood type code as
// its text, the eldest-child and sex codes as their marks.
void fillListedRecord(const SqliteStatement& row, ListedRecord& record);

}  // namespace tavi
