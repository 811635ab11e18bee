// tavi-yeardata FOLDER [FIRST_YEAR [LAST_YEAR]]
// Writes the year data files "D1800.BA" to "D2099.BA" (or those of the years given)
// into FOLDER, computed with Swiss Ephemeris.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

#include "core/chart/year_data_reader.h"
#include "tools/yeardata/calendar/parallel.h"
#include "tools/yeardata/calendar/year_files.h"

namespace {

// Accepts only a whole decimal number with an optional leading minus; "1900x", "", "+1900" and
// values beyond int give nullopt.
std::optional<int> parseYear(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int usage() {
  std::fprintf(stderr,
               "usage: tavi-yeardata FOLDER [FIRST_YEAR [LAST_YEAR]]\n"
               "Writes the year data files D<year>.BA of the years FIRST_YEAR to LAST_YEAR\n"
               "(%d to %d by default; one year when only FIRST_YEAR is given) into FOLDER.\n",
               tavi::kFirstDataYear, tavi::kLastDataYear);
  // Status 2 marks a usage error, apart from 1 for a run that failed.
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) return usage();
  // With no year the whole default range is written; with one year, last copies first, even when
  // it is nullopt, so only that year is written.
  std::optional<int> first = argc > 2 ? parseYear(argv[2]) : tavi::kFirstDataYear;
  std::optional<int> last = argc > 3 ? parseYear(argv[3]) : argc > 2 ? first : tavi::kLastDataYear;
  // Year ranges are checked by generateYearFiles, whose YearRangeError ends the run with status 1.
  if (!first || !last) return usage();
  try {
    auto start = std::chrono::steady_clock::now();
    tavi::yeardata::generateYearFiles(argv[1], *first, *last, tavi::yeardata::workerCount());
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // The count holds because generateYearFiles returns only when first is not after last.
    std::printf("tavi-yeardata: wrote %d files to %s in %.1f s\n", *last - *first + 1, argv[1], took.count());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tavi-yeardata: %s\n", error.what());
    return 1;
  }
  return 0;
}
