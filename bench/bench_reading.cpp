// One whole reading through the core: two year data lookups, both directions,
// the compatibility and every text.
#include <benchmark/benchmark.h>

#include "core/chart/chart_rows.h"
#include "core/chart/year_data_folder.h"
#include "core/platform/data_folders.h"
#include "core/state/compute_reading.h"
#include "core/state/load_charts.h"
#include "core/state/reading_results.h"
#include "core/state/reading_state.h"
#include "program_folder.h"
#include "year_data_fixture.h"

namespace {

class NotExperienced final : public tavi::ExperienceQuestions {
 public:
  std::string ask(int, std::string_view, std::string_view, std::string_view preset) override {
    return std::string(preset);
  }
};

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
  NotExperienced answers;
  for (auto _ : state) {
    tavi::ReadingState reading;
    reading.person1 = person(1, 8, tavi::kMale);
    reading.person2 = person(12, 28, tavi::kFemale);
    tavi::loadCharts(reading, tavi::currentYearDataFolder(tavi::singleFolder(folder.str())), rows);
    tavi::ComputeReading(reading, answers);
    tavi::ComposeBothFeelingTexts(reading);
    tavi::ComposeCompatibilityText(reading);
    benchmark::DoNotOptimize(reading.compatText);
  }
}
BENCHMARK(WholeReading)->Unit(benchmark::kMicrosecond);

}  // namespace
