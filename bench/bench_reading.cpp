// One whole reading through the core: two year data lookups, both directions, the
// compatibility and every text; the reading alone from two charts in memory and from two
// stored rows' chart columns, as a ranking computes one per pair; one stored row read back.
#include <benchmark/benchmark.h>

#include "bench_store_fixture.h"
#include "core/chart/chart_rows.h"
#include "core/chart/year_data_folder.h"
#include "core/pair/compute_reading.h"
#include "core/pair/load_charts.h"
#include "core/platform/data_folders.h"
#include "core/store/dbase.h"
#include "program_folder.h"
#include "year_data_fixture.h"

namespace {

tavi::PersonEntry person(int16_t month, int16_t day, tavi::Sex sex) {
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

// Two stored rows of a store of 1,000, read back once; each reading takes their stored charts.
void ReadingFromStoredRows(benchmark::State& state) {
  tavi::DBase store;
  store.openFile(tavi::bench::storeWith(1000).path());
  const tavi::StoredList listed = store.DataListSet("KA");
  auto record = [&](std::size_t row) {
    return std::get<tavi::StoredRecord>(*store.readListedRecord("KA", listed.identity(row)));
  };
  const tavi::StoredRecord man = record(0), woman = record(1);
  for (auto _ : state) {
    tavi::Reading reading = tavi::computeReading({man.person, tavi::chartRecordOf(man.chart)},
                                                 {woman.person, tavi::chartRecordOf(woman.chart)}, {});
    benchmark::DoNotOptimize(reading);
  }
}
BENCHMARK(ReadingFromStoredRows)->Unit(benchmark::kMicrosecond);

// "①" of the list: one listed record read back from a store of 100,000 by its identity.
void ReadStoredRecord(benchmark::State& state) {
  tavi::DBase store;
  store.openFile(tavi::bench::storeWith(tavi::bench::kRecords).path());
  const tavi::StoredList listed = store.DataListSet("KA");
  const tavi::RecordIdentity identity = listed.identity(listed.size() / 2);
  for (auto _ : state) benchmark::DoNotOptimize(store.readListedRecord("KA", identity));
}
BENCHMARK(ReadStoredRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
