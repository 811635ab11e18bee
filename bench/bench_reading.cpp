// One whole reading through the core: two year data lookups, both directions,
// the compatibility and every text.
#include <benchmark/benchmark.h>

#include "core/chart/chart_rows.h"
#include "core/chart/year_data_folder.h"
#include "core/pair/compute_reading.h"
#include "core/pair/load_charts.h"
#include "core/platform/data_folders.h"
#include "program_folder.h"
#include "year_data_fixture.h"

namespace {

tavi::PersonEntry person(int16_t month, int16_t day, int16_t sex) {
  tavi::PersonEntry p;
  p.birthYear = 1962;
  p.birthMonth = month;
  p.birthDay = day;
  p.birthHour = 12;
  p.sex = sex;
  p.bloodType = tavi::kBloodA;
  p.looks = 3;
  p.workSuccess = 3;
  p.eldestChild = tavi::kNotEldest;
  return p;
}

void WholeReading(benchmark::State& state) {
  tavi::test::ProgramFolder folder;
  tavi::test::writeYearFile(folder.data(), 1962, tavi::test::wholeYear(1962));
  tavi::NoChartRows rows;
  const tavi::PersonEntry man = person(1, 8, tavi::kMale), woman = person(12, 28, tavi::kFemale);
  for (auto _ : state) {
    auto [first, second] = tavi::loadCharts(man, woman, tavi::currentYearDataFolder(tavi::singleFolder(folder.str())),
                                            tavi::StorePair::No, rows);
    tavi::Reading reading = tavi::computeReading(first, second, {});
    benchmark::DoNotOptimize(reading);
  }
}
BENCHMARK(WholeReading)->Unit(benchmark::kMicrosecond);

// The reading alone, from two charts in memory: what a ranking computes per pair.
void ReadingFromCharts(benchmark::State& state) {
  const tavi::ChartedPerson man{person(1, 8, tavi::kMale), tavi::test::sampleDayRecord(1962, 1, 8)};
  const tavi::ChartedPerson woman{person(12, 28, tavi::kFemale), tavi::test::sampleDayRecord(1962, 12, 28)};
  for (auto _ : state) {
    tavi::Reading reading = tavi::computeReading(man, woman, {.first = false, .second = true});
    benchmark::DoNotOptimize(reading);
  }
}
BENCHMARK(ReadingFromCharts)->Unit(benchmark::kMicrosecond);

}  // namespace
