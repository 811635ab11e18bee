/*
 * Tests takeEntry, which turns the ten typed entry texts and the era, sex, blood type and
 * eldest-child options into either a PersonEntry or an EntryRefusal that names one field and a
 * message. The refusal helper flattens a refusal to "field:message", with "" for a taken entry, so
 * each case compares a single string. The cases cover era offsets, name padding, the order of the
 * range checks, each box's bounds, the 1800 to 2099 limit on the western year, conversion errors
 * coming before range errors, and options outside their groups.
 */
#include "core/entry/entry_check.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

// The texts in order are surname, given name, year, month, day, hour, minute, workSuccess,
// birthplace and looks, as the failing fields in the range cases show.
EntryTexts sample() { return {"山田", "太郎", "37", "1", "8", "12", "1", "3", "埼玉県", "3"}; }

// The field and message of a refusal, or "" when the entry was taken.
std::string refusal(const EntryTexts& texts, const EntryOptions& options = {}) {
  auto result = takeEntry(texts, options);
  if (auto* r = std::get_if<EntryRefusal>(&result)) return std::string(entryFieldName(r->field)) + ":" + r->message;
  return "";
}

constexpr const char* kConversion = "データが正しく入力されてません。半角、数字、文字の区別をして入力してください。";

TEST(TakeEntry, TakesTheSampleWithEraAndPadding) {
  auto result = takeEntry(sample(), EntryOptions{});
  ASSERT_TRUE(std::holds_alternative<PersonEntry>(result));
  const PersonEntry& e = std::get<PersonEntry>(result);
  EXPECT_EQ(e.birthYear, 1962);
  // Names and the birthplace are padded with blanks to 20 characters: two kanji plus 18 blanks
  // here, three kanji plus 17 for the birthplace.
  EXPECT_EQ(e.surname, "山田" + std::string(18, ' '));
  EXPECT_EQ(e.birthplace, "埼玉県" + std::string(17, ' '));
  EXPECT_EQ(e.birthMonth, 1);
  EXPECT_EQ(e.birthDay, 8);
  EXPECT_EQ(e.sex, kMale);
  EXPECT_EQ(e.bloodType, kBloodA);
  EXPECT_EQ(e.eldestChild, kNotEldest);
  EXPECT_EQ(e.initialCode, "");
}

// The year offset of each era follows from its case: 平成 16 is 2004 (offset 1988), 明治 +1867, 大正
// +1911, 昭和 +1925, 令和 +2018 and 西暦 +0. The default options take 37 as 1962, the 昭和 offset.
TEST(TakeEntry, EraOffsets) {
  struct Case {
    const char* era;
    const char* year;
    int16_t western;
  } cases[] = {{"平成", "16", 2004}, {"明治", "45", 1912},   {"大正", "15", 1926},
               {"昭和", "0", 1925},  {"西暦", "1975", 1975}, {"令和", "1", 2019}};
  for (const Case& c : cases) {
    EntryTexts t = sample();
    t.year = c.year;
    auto result = takeEntry(t, EntryOptions{c.era});
    ASSERT_TRUE(std::holds_alternative<PersonEntry>(result)) << c.era;
    EXPECT_EQ(std::get<PersonEntry>(result).birthYear, c.western) << c.era;
    EXPECT_EQ(std::get<PersonEntry>(result).birthEra, c.era);  // kept for the report
  }
}

// Each row clears the previous field's failure so that the next field in the order surfaces. The
// typed year is checked on its own first: 3000 passes and 3001 fails. Month 13 is still refused
// before a year of 3000 reaches the western-year limit. Day 31 in February and hour 24, minute 60
// pass, because each box is checked against its own range.
TEST(TakeEntry, RangeChecksInOrderOnTypedValues) {
  struct Case {
    EntryTexts texts;
    const char* expected;
  } cases[] = {
      {{"a", "b", "3001", "13", "8", "12", "1", "3", "c", "3"}, "year:データが不正です"},
      {{"a", "b", "3000", "13", "8", "12", "1", "3", "c", "3"}, "month:データが不正です"},
      {{"a", "b", "37", "12", "32", "12", "1", "3", "c", "3"}, "day:データが不正です"},
      {{"a", "b", "37", "2", "31", "25", "1", "3", "c", "3"}, "hour:データが不正です"},
      {{"a", "b", "37", "2", "31", "24", "61", "3", "c", "3"}, "minute:データが不正です"},
      {{"a", "b", "37", "2", "31", "24", "60", "0", "c", "0"}, "workSuccess:データが不正です"},
      {{"a", "b", "37", "2", "31", "24", "60", "5", "c", "0"}, "looks:データが不正です"},
      {{"a", "b", "-1", "2", "31", "24", "60", "5", "c", "5"}, "year:データが不正です"},
      {{"a", "b", "37", "2", "31", "24", "60", "5", "c", "5"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(refusal(c.texts), c.expected) << c.expected;
}

// Each case sets one box of the sample through a pointer to member, first to the last accepted
// value and then to the first refused one. The ranges shown are year 0 and up, month 1 to 12, day
// 1 to 31, hour 0 to 24, minute 0 to 60, and workSuccess and looks 1 to 5.
TEST(TakeEntry, EachBoxAtAndBeyondItsBounds) {
  struct Case {
    std::string EntryTexts::*box;
    const char *accepted, *refused;
    const char* field;
  } cases[] = {
      {&EntryTexts::year, "0", "-1", "year"},
      {&EntryTexts::month, "12", "13", "month"},
      {&EntryTexts::month, "1", "0", "month"},
      {&EntryTexts::day, "31", "32", "day"},
      {&EntryTexts::day, "1", "0", "day"},
      {&EntryTexts::hour, "24", "25", "hour"},
      {&EntryTexts::hour, "0", "-1", "hour"},
      {&EntryTexts::minute, "60", "61", "minute"},
      {&EntryTexts::minute, "0", "-1", "minute"},
      {&EntryTexts::workSuccess, "5", "6", "workSuccess"},
      {&EntryTexts::workSuccess, "1", "0", "workSuccess"},
      {&EntryTexts::looks, "5", "6", "looks"},
      {&EntryTexts::looks, "1", "0", "looks"},
  };
  for (const Case& c : cases) {
    EntryTexts t = sample();
    t.*c.box = c.accepted;
    EXPECT_EQ(refusal(t), "") << c.field << " " << c.accepted;
    t.*c.box = c.refused;
    EXPECT_EQ(refusal(t), std::string(c.field) + ":データが不正です") << c.refused;
  }
}

// A typed year that passes its box's range but lies outside the year data is refused
// in the year field, before any lookup could end the program.
TEST(TakeEntry, WesternYearsOutsideTheYearDataAreRefused) {
  struct Case {
    const char* era;
    const char* year;
    bool accepted;
  } cases[] = {{"西暦", "1800", true}, {"西暦", "2099", true}, {"西暦", "1799", false}, {"西暦", "2100", false},
               {"西暦", "0", false},   {"昭和", "520", false}, {"明治", "0", true},     {"昭和", "3000", false}};
  for (const Case& c : cases) {
    EntryTexts t = sample();
    t.year = c.year;
    auto result = takeEntry(t, EntryOptions{c.era});
    ASSERT_EQ(std::holds_alternative<PersonEntry>(result), c.accepted) << c.era << c.year;
    if (c.accepted) continue;
    EXPECT_EQ(std::get<EntryRefusal>(result).field, EntryField::Year);
  }
  // With the default era, 520 becomes 2445, and the message states that computed year.
  EntryTexts t = sample();
  t.year = "520";
  EXPECT_EQ(refusal(t),
            "year:生年は西暦2445年になります。鑑定できるのは西暦1800年から2099年までに生まれた人です。"
            "年号と生年を確かめてください。");
}

// Five digits (99999) count as a conversion error, not as the range failure that 3001 is.
TEST(TakeEntry, ConversionErrorsComeFirstAndNameTheField) {
  EntryTexts t = sample();
  t.month = "";
  t.year = "3001";  // a range failure of an earlier field does not hide the conversion error
  EXPECT_EQ(refusal(t), std::string("month:") + kConversion);
  t = sample();
  t.looks = "x";
  EXPECT_EQ(refusal(t), std::string("looks:") + kConversion);
  t = sample();
  t.year = "99999";
  EXPECT_EQ(refusal(t), std::string("year:") + kConversion);
}

// The options are given in the order era, sex, blood type, eldest child, each one just outside the
// values it accepts.
TEST(TakeEntry, OptionsOutsideTheirGroupsAreRefused) {
  EXPECT_EQ(refusal(sample(), {"天平"}), "era:データが不正です");
  EXPECT_EQ(refusal(sample(), {"昭和", Sex{3}}), "sex:データが不正です");
  EXPECT_EQ(refusal(sample(), {"昭和", kMale, BloodType{5}}), "bloodType:データが不正です");
  EXPECT_EQ(refusal(sample(), {"昭和", kMale, kBloodO, EldestChild{0}}), "eldestChild:データが不正です");
}

}  // namespace
}  // namespace tavi
