#include "sample_readings.h"

#include <string>
#include <variant>

#include "core/entry/entry_check.h"
#include "core/state/compute_reading.h"

namespace tavi::test {
namespace {

class FixedAnswers final : public ExperienceQuestions {
 public:
  FixedAnswers(std::string first, std::string second) : answers_{std::move(first), std::move(second)} {}
  std::string ask(int person, std::string_view, std::string_view, std::string_view) override {
    return answers_[person == 1 ? 0 : 1];
  }

 private:
  std::string answers_[2];
};

}  // namespace

ReadingState typedReading(const TypedPerson& a, const TypedPerson& b, const char* experienced1,
                          const char* experienced2) {
  ReadingState s;
  ChartRecord* charts[2] = {&s.chart1, &s.chart2};
  PersonEntry* entries[2] = {&s.person1, &s.person2};
  const TypedPerson* persons[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    *entries[i] = std::get<PersonEntry>(takeEntry(persons[i]->texts, persons[i]->options));
    charts[i]->seiNumber = persons[i]->sei;
    charts[i]->touyouCode = persons[i]->touyou;
    charts[i]->syuCode = persons[i]->syu;
  }
  FixedAnswers answers(experienced1, experienced2);
  ComputeReading(s, answers);
  return s;
}

ReadingState sampleReading() {
  return typedReading({{"山田", "太郎", "37", "1", "8", "12", "1", "3", "埼玉県", "3"},
                       {"昭和", kMale, kBloodA, kNotEldest},
                       "4",
                       "F",
                       "X2"},
                      {{"鈴木", "花子", "1969", "9", "28", "23", "59", "5", "北海道", "4"},
                       {"西暦", kFemale, kBloodAB, kEldest},
                       "7",
                       "E",
                       "X8"},
                      "0", "2");
}

ReadingState longTextReading() {
  return typedReading({{"佐藤", "一郎", "24", "1", "21", "2", "28", "3", "東京都", "4"},
                       {"昭和", kMale, kBloodAB, kNotEldest},
                       "2",
                       "I",
                       "Y7"},
                      {{"高橋", "和子", "3", "11", "12", "4", "21", "3", "大阪府", "4"},
                       {"大正", kFemale, kBloodA, kNotEldest},
                       "11",
                       "J",
                       "Y2"},
                      "0", "0");
}

}  // namespace tavi::test
