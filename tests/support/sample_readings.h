#pragma once
// Whole readings as the windows make them, from typed persons and given chart codes, for
// the tests of what shows or prints a reading.
#include "core/entry/entry_check.h"
#include "core/pair/reading.h"

namespace tavi::test {

// A person as typed, with the chart codes given in place of the year data.
struct TypedPerson {
  EntryTexts texts;
  EntryOptions options;
  const char* sei;
  const char* touyou;
  const char* syu;
};

// The reading of two typed persons (both must pass the entry checks), with the answers to
// the experience questions.
Reading typedReading(const TypedPerson& a, const TypedPerson& b, const char* experienced1, const char* experienced2);

// 山田太郎 (昭和37-1-8, A) and 鈴木花子 (西暦1969-9-28, AB, eldest), she experienced.
Reading sampleReading();

// 佐藤一郎 (昭和24-1-21 2:28, AB, looks 4) and 高橋和子 (大正3-11-12 4:21, A, looks 4) with the
// charts of their year data: the text of person 1 about person 2 is 461 characters long,
// more than the text window shows at once, and ends with kLongTextEnd.
Reading longTextReading();
inline constexpr const char* kLongTextEnd = "あなたにとっておもしろくない女性だと感じています。";

}  // namespace tavi::test
