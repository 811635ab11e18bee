#include <gtest/gtest.h>

#include "core/entry/person_name.h"
#include "core/platform/fixed_text.h"

using namespace tavi;

// Padded as stored or as typed, a name is shown without its blanks; a missing half leaves no
// stray blank ("加藤 を削除しますか？", not "加藤  を…").
TEST(PersonName, JoinsTheHalvesWithoutTheirPadding) {
  struct Case {
    std::string surname, givenName;
    const char* shown;
  } cases[] = {
      {fixedText("加藤"), fixedText("一"), "加藤 一"},
      {"加藤", "一", "加藤 一"},
      {fixedText("加藤"), blankFixedText(), "加藤"},
      {blankFixedText(), "一", "一"},
      {"", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(personName(c.surname, c.givenName), c.shown) << c.shown;
}
