// `tavi-cli report` as a whole process beside `tavi-cli reading` of the same input and the
// start of the report program alone (it links Qt, which tavi-cli does not): the report
// should take about the reading plus that start plus the report step (bench_report).
// Twenty runs each; the medians are the measure.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

enum class Command { Reading, Report, ReportProgramStart };

// A reading of two persons with their charts given, so that no year data is read.
std::string inputFile() {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "tavi-bench-report-input.json";
  std::ofstream(path) << R"({"person1": {"surname": "山田", "givenName": "太郎", "era": "昭和", "year": "37",
  "month": 1, "day": 8, "hour": "12", "minute": "1", "birthplace": "埼玉県", "sex": 1, "bloodType": 2,
  "eldestChild": 2, "workSuccess": 3, "looks": 3, "chart": {"seiNumber": "4", "touyouCode": "F", "syuCode": "X2"}},
 "person2": {"surname": "鈴木", "givenName": "花子", "era": "西暦", "year": "1969", "month": 9, "day": 28,
  "hour": "23", "minute": "59", "birthplace": "北海道", "sex": 2, "bloodType": 3, "eldestChild": 1,
  "workSuccess": 5, "looks": 4, "chart": {"seiNumber": "7", "touyouCode": "E", "syuCode": "X8"}},
 "experienced1": "0", "experienced2": "2"})";
  return path;
}

void BM_CommandProcess(benchmark::State& state, Command command) {
  if (std::system("test -x /usr/bin/time") != 0) {
    state.SkipWithError("GNU time is not installed");
    return;
  }
  const std::string folder = std::filesystem::path(TAVI_CLI).parent_path();
  const std::string pdf = std::filesystem::temp_directory_path() / "tavi-bench-report.pdf";
  std::vector<std::string> words = {TAVI_CLI, "reading", "--program-folder", folder};
  int status = 0;
  if (command == Command::Report) words = {TAVI_CLI, "report", "--pdf", pdf, "--program-folder", folder};
  if (command == Command::ReportProgramStart) {
    words = {TAVI_REPORT};  // its libraries loaded, the missing --pdf told: a usage error
    status = 1;
  }
  const std::string input = inputFile();
  for (auto _ : state)
    if (tavi::bench::childPeakBytes(words, input, status) < 0) state.SkipWithError("the command failed");
}
// Twenty runs of one process each; the medians are the measure.
void twentyRuns(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true);
}
BENCHMARK_CAPTURE(BM_CommandProcess, reading, Command::Reading)->Apply(twentyRuns);
BENCHMARK_CAPTURE(BM_CommandProcess, report_program_start, Command::ReportProgramStart)->Apply(twentyRuns);
BENCHMARK_CAPTURE(BM_CommandProcess, report, Command::Report)->Apply(twentyRuns);

}  // namespace
