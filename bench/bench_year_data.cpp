// The lookup of 31 December (the whole file) against the floor of merely reading
// the same file and splitting it into items.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "core/chart/year_data_items.h"
#include "core/chart/year_data_reader.h"
#include "program_folder.h"
#include "year_data_fixture.h"

namespace {

// Made once per process: the static bool's initializer runs writeYearFile through a comma
// expression only on the first call, so both benchmarks read the same 1962 file and no timed
// iteration writes it.
const tavi::test::ProgramFolder& folderWith1962() {
  static tavi::test::ProgramFolder folder;
  static bool written = (tavi::test::writeYearFile(folder.data(), 1962, tavi::test::wholeYear(1962)), true);
  (void)written;
  return folder;
}

void ReadAndSplitFile(benchmark::State& state) {
  std::string path = tavi::yearDataPath(folderWith1962().yearData(), 1962);
  for (auto _ : state) {
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    char buffer[1 << 16];
    // Appends each chunk of up to 65,536 bytes until fread returns 0, so the split below sees the
    // whole file at once.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    std::fclose(file);
    tavi::YearDataItems items(bytes);
    std::size_t count = 0;
    // Only the item count is kept and passed to DoNotOptimize, so the splitting loop cannot be
    // dropped.
    for (std::string_view item; items.next(item);) ++count;
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(ReadAndSplitFile)->Unit(benchmark::kMicrosecond);

void FindDayRecordLastDay(benchmark::State& state) {
  const tavi::YearDataFolder folder = folderWith1962().yearData();
  for (auto _ : state) benchmark::DoNotOptimize(tavi::findDayRecord(folder, 1962, 12, 31));
}
BENCHMARK(FindDayRecordLastDay)->Unit(benchmark::kMicrosecond);

}  // namespace
