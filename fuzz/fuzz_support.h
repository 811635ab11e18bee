#pragma once
// What the fuzz targets share: a program folder of their own, made once per process and
// removed at exit, the bytes of an empty store, a person as 登録 stores one, and the
// raw values a target puts into a store's columns.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "core/store/store_tables.h"
#include "core/store/stored_person.h"

struct sqlite3_stmt;

namespace tavi::fuzz {

// The process's program folder, with an empty "Data/" folder: in /dev/shm where there is
// one, so that the stores the targets write each input stay in memory.
const std::filesystem::path& programFolder();

// The program folder once its "Data/" holds the year data of 1962 and 2000 and a damaged
// file for 1963 (written on the first call).
const std::filesystem::path& programFolderWithYearData();

// Replaces the file's contents with bytes.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Replaces whatever lies at path (and a journal beside it) with a new file holding the
// empty store the program creates: the 45 tables, no rows.
void freshStore(const std::filesystem::path& path);

// The row 登録 writes for 山田太郎, born 1962-03-20 15:31 in 埼玉県, with the chart of
// that day from the year data fixture.
const StoredPerson& samplePerson();

// A value of one column as SQLite holds it.
using RawValue = std::variant<std::monostate, int64_t, double, std::string>;

// The person's values in the order of kStoreColumnNames, with Num.
std::array<RawValue, kStoreColumnCount> storedValues(const StoredPerson& person, int64_t num);

void bindValue(sqlite3_stmt* statement, int index, const RawValue& value);

// Takes leading bytes of the fuzz input as small numbers; 0 once the input is used up.
class InputBytes {
 public:
  InputBytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  uint8_t take() { return size_ ? (--size_, *data_++) : 0; }
  // Up to n bytes, fewer at the end of the input.
  std::string_view take(std::size_t n) {
    n = n < size_ ? n : size_;
    std::string_view bytes(reinterpret_cast<const char*>(data_), n);
    data_ += n;
    size_ -= n;
    return bytes;
  }
  std::string_view rest() const { return {reinterpret_cast<const char*>(data_), size_}; }

 private:
  const uint8_t* data_;
  std::size_t size_;
};

// Binds to parameter index the value the next bytes choose: NULL, an integer (small or
// any 64 bits), a real (a small one with halves, or any bit pattern), or a text or blob
// of the following bytes. Binds `usual` when the choice byte asks for it (0, as at the
// end of the input), so that an input of zeros puts the program's own values.
void bindInputValue(InputBytes& in, sqlite3_stmt* statement, int index, const RawValue& usual);

}  // namespace tavi::fuzz
