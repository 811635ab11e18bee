/*
 * Builds readings the way the windows do. Each typed person goes through the entry check and gets
 * the chart codes given with it, and then the pair goes to computeReading with the two experience
 * answers.
 */
#include "sample_readings.h"

#include <array>
#include <string>
#include <variant>

#include "core/entry/entry_check.h"
#include "core/pair/compute_reading.h"

namespace tavi::test {

Reading typedReading(const TypedPerson& a, const TypedPerson& b, const char* experienced1, const char* experienced2) {
  std::array<ChartedPerson, 2> pair;
  const TypedPerson* persons[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    // std::get throws std::bad_variant_access when takeEntry returns anything but a PersonEntry,
    // so a typed person that fails the checks ends the test with an exception.
    pair[i].person = std::get<PersonEntry>(takeEntry(persons[i]->texts, persons[i]->options));
    pair[i].chart.seiNumber = persons[i]->sei;
    pair[i].chart.touyouCode = persons[i]->touyou;
    pair[i].chart.syuCode = persons[i]->syu;
  }
  // Argument order is kept throughout: a is first in the chart pair, and experienced1 is its
  // answer.
  return computeReading(pair[0], pair[1], {isExperienced(experienced1), isExperienced(experienced2)});
}

Reading sampleReading() {
  // Both persons' texts, options and chart codes are fixed, so every call builds the same pair of
  // entries.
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

Reading longTextReading() {
  // Unlike sampleReading, neither person is marked experienced, and person 2 uses the 大正 era.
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
