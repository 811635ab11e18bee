/*
 * Generates the year data files of a span of years into a folder. generateYearFiles checks both
 * years, makes the folder and builds one Almanac for all workers. It then splits the years into
 * contiguous chunks over threads; each chunk makes its own Ephemeris and DayRecordBuilder and
 * writes its years through writeFileAtomically. The first failure is rethrown only after every
 * thread has ended, and files that other chunks finished stay written.
 */
#include "tools/yeardata/calendar/year_files.h"

#include <fstream>

#include "core/chart/year_data_reader.h"
#include "tools/yeardata/calendar/almanac.h"
#include "tools/yeardata/calendar/day_record_builder.h"
#include "tools/yeardata/calendar/parallel.h"
#include "tools/yeardata/calendar/record_writer.h"

namespace tavi::yeardata {

void checkDataYear(int year) {
  if (year < kFirstDataYear || year > kLastDataYear)
    throw YearRangeError("year " + std::to_string(year) + " is outside " + std::to_string(kFirstDataYear) + " to " +
                         std::to_string(kLastDataYear) + ": the year data files cover only these years");
}

void writeFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
  // For example, "D1800.BA" is written first as ".D1800.BA.tmp" in the same folder.
  std::string hiddenName = ".";
  hiddenName += path.filename().string();
  hiddenName += ".tmp";
  std::filesystem::path temporary = path.parent_path() / hiddenName;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checking after close also catches a failure while flushing, not only while writing.
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  // std::filesystem::rename replaces an existing target.
  std::filesystem::rename(temporary, path);
}

void generateYearFiles(const std::filesystem::path& folder, int firstYear, int lastYear, int threads) {
  checkDataYear(firstYear);
  checkDataYear(lastYear);
  if (firstYear > lastYear)
    throw YearRangeError("the first year " + std::to_string(firstYear) + " comes after the last year " +
                         std::to_string(lastYear));
  std::filesystem::create_directories(folder);
  Almanac almanac(firstYear, lastYear, threads);
  // Chunks count years from firstYear; for 1800 to 2099 on four threads they start at 1800, 1875,
  // 1950 and 2025.
  runInChunks(lastYear - firstYear + 1, threads, [&](int begin, int end) {
    Ephemeris ephemeris;
    DayRecordBuilder builder(almanac, ephemeris);
    for (int year = firstYear + begin; year < firstYear + end; ++year)
      writeFileAtomically(folder / yearFileName(year), yearFileBytes(builder.buildYear(year)));
  });
}

}  // namespace tavi::yeardata
