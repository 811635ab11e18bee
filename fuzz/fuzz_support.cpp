/*
 * Gives every fuzz target a private program folder for the process, under /dev/shm when that
 * directory exists and the system temporary folder otherwise. It also holds the bytes of an empty
 * store, created once with createEmptyStore, so that each fresh store is only a file write. The
 * remaining helpers turn a sample entry into a stored row and turn fuzz input into SQLite
 * parameter bindings. Everything written goes inside programFolder(), which is created on first
 * use and removed at exit.
 */
#include "fuzz_support.h"

#include <sqlite3.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <variant>

#include "core/entry/entry_check.h"
#include "core/store/store_creation.h"
#include "core/store/stored_chart_row.h"
#include "year_data_fixture.h"

namespace tavi::fuzz {
namespace {

std::filesystem::path makeFolder() {
  std::error_code ec;
  const std::filesystem::path memory = "/dev/shm";
  const std::filesystem::path parent =
      std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
  // mkdtemp replaces the six X's in the buffer itself, so pattern ends up holding the folder's
  // real name.
  std::string pattern = (parent / "tavi-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  std::filesystem::create_directories(std::filesystem::path(pattern) / "Data");
  return pattern;
}

void removeStoreFiles(const std::filesystem::path& path) {
  std::error_code ec;
  // Missing files are expected here; the error_code keeps remove from throwing.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix, ec);
}

const std::string& emptyStoreBytes() {
  // The lambda runs on the first call only; the store it creates is read and then deleted, so only
  // its bytes remain.
  static const std::string bytes = [] {
    const std::filesystem::path path = programFolder() / "empty-store.db";
    removeStoreFiles(path);
    createEmptyStore(path.string());
    std::ifstream in(path, std::ios::binary);
    std::string read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    removeStoreFiles(path);
    return read;
  }();
  return bytes;
}

}  // namespace

const std::filesystem::path& programFolder() {
  // Never destroyed, so that the clean-up at exit still finds it.
  static const auto* folder = [] {
    auto* made = new std::filesystem::path(makeFolder());
    // The handler calls programFolder() again, which by then returns the already built pointer
    // rather than making a new folder.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(programFolder(), ec);
    });
    return made;
  }();
  return *folder;
}

const std::filesystem::path& programFolderWithYearData() {
  static const bool written = [] {
    const auto& folder = programFolder();
    for (int year : {1962, 2000}) test::writeYearFile(folder / "Data", year, test::wholeYear(year));
    std::string damaged = test::formatDayRecord(test::sampleDayRecord(1963, 1, 1));
    // Only the first half of one formatted record is written, so reading 1963 meets a cut-off
    // record.
    writeFile(folder / "Data" / "D1963.BA", damaged.substr(0, damaged.size() / 2));
    return true;
  }();
  (void)written;
  return programFolder();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path.string());
  // An empty input skips fwrite and still leaves a zero-length file.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void freshStore(const std::filesystem::path& path) {
  const std::string& bytes = emptyStoreBytes();
  removeStoreFiles(path);
  writeFile(path, bytes);
}

const StoredPerson& samplePerson() {
  static const StoredPerson person = [] {
    const EntryTexts texts{"山田", "太郎", "1962", "3", "20", "15", "31", "3", "埼玉県", "4"};
    const EntryOptions options{"西暦", kMale, kBloodA, kNotEldest};
    return chartRow(std::get<PersonEntry>(takeEntry(texts, options)), test::sampleDayRecord(1962, 3, 20));
  }();
  return person;
}

std::array<RawValue, kStoreColumnCount> storedValues(const StoredPerson& p, int64_t num) {
  // The order must match kStoreColumnNames; integer fields are widened to int64_t so they bind as
  // SQLite integers, and num fills the last column.
  return {
      p.A70AD, p.A75D,  p.A2P,           p.A3P,          p.A4P,           p.A5P,   p.A20P,           p.A98,
      p.A97,   p.AS74D, int64_t{p.AA10}, int64_t{p.AA9}, int64_t{p.AS1D}, p.A71FD, int64_t{p.A71A2}, int64_t{p.A71A3},
      p.A2XP,  p.A71AD, p.A78AD,         p.A3FD,         p.A73AD,         p.A73BD, p.A1HD,           p.A1AD,
      p.A1BD,  p.A1DD,  p.A90AD,         p.A2ED,         p.A2FD,          p.A2GD,  int64_t{p.AA8},   num};
}

void bindValue(sqlite3_stmt* statement, int index, const RawValue& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) {
    sqlite3_bind_int64(statement, index, *integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    sqlite3_bind_double(statement, index, *real);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the variant may change after the call; a
    // monostate falls through to NULL.
    sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } else {
    sqlite3_bind_null(statement, index);
  }
}

void bindInputValue(InputBytes& in, sqlite3_stmt* statement, int index, const RawValue& usual) {
  auto bits = [&in] {
    uint64_t value = 0;
    // At the end of the input fewer than 8 bytes are copied, and the rest of value stays zero.
    std::string_view bytes = in.take(8);
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
  };
  switch (in.take() % 8) {
    case 0: bindValue(statement, index, usual); break;
    case 1: sqlite3_bind_null(statement, index); break;
    // The byte is read as signed, giving -128..127; for example 0xFF binds -1.
    case 2: sqlite3_bind_int64(statement, index, static_cast<int8_t>(in.take())); break;
    case 3: sqlite3_bind_int64(statement, index, static_cast<int64_t>(bits())); break;
    // The value is a signed byte halved, so 0xFF gives -0.5 and 0x03 gives 1.5.
    case 4: sqlite3_bind_double(statement, index, static_cast<int8_t>(in.take()) / 2.0); break;
    case 5: sqlite3_bind_double(statement, index, std::bit_cast<double>(bits())); break;
    case 6: {
      // The length byte is reduced to 0..63, and take returns fewer bytes when the input runs out.
      std::string_view text = in.take(in.take() % 64);
      sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    }
    default: {
      std::string_view blob = in.take(in.take() % 64);
      sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_TRANSIENT);
    }
  }
}

}  // namespace tavi::fuzz
