/*
 * Tests filterKeyPress, which takes a key code, the field's text and selection, and a FieldFilter,
 * and returns a KeyDecision: the code to pass on (0 swallows the key), whether the text is
 * cleared, and whether focus moves. The table-driven cases run through one parameterized test.
 * Separate tests pin the steps DigitsOnly, IsControlKey and LimitByteLength, and KasiraKeyFilter,
 * which lets only capitals and a few keys through.
 */
#include "core/entry/key_filters.h"

#include <gtest/gtest.h>

#include <string>

namespace tavi {
namespace {

// The first member is the byte limit and the second is whether only digits are taken. The case
// names count CP932 bytes, two for each kanji.
constexpr FieldFilter kNameField{9, false};
constexpr FieldFilter kYearField{4, true};
constexpr FieldFilter kLooksField{1, true};

// Above 0x7FFF, so the value is negative once held in int16_t.
const int16_t kKanjiYama = static_cast<int16_t>(0x8E52);  // "山" in CP932

// The selection is {start, length}: {4,0} is a caret after four characters, and {0,1} selects the
// whole of "3".
struct KeyCase {
  const char* what;
  int16_t code;
  std::string text;
  TextSelection selection;
  FieldFilter field;
  KeyDecision expected;
};

class FilterKeyPress : public testing::TestWithParam<KeyCase> {};

TEST_P(FilterKeyPress, DecidesTheKey) {
  const KeyCase& c = GetParam();
  KeyDecision d = filterKeyPress(c.code, c.text, c.selection, c.field);
  EXPECT_EQ(d.code, c.expected.code) << c.what;
  EXPECT_EQ(d.clearText, c.expected.clearText) << c.what;
  EXPECT_EQ(d.moveFocus, c.expected.moveFocus) << c.what;
}

// A digit over a whole selection clears the text, so the limit does not refuse it. Enter is
// swallowed (code 0) and moves focus. Tab and Esc pass unchanged. A full-width character still
// passes at 8 of 9 bytes, and a space passes a name field at its limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterKeyPress,
    testing::Values(
        KeyCase{"digit into a digit field", '7', "19", {2, 0}, kYearField, {'7', false, false}},
        KeyCase{"letter into a digit field", 'a', "19", {2, 0}, kYearField, {0, false, false}},
        KeyCase{"space into a digit field", ' ', "19", {2, 0}, kYearField, {0, false, false}},
        KeyCase{"full-width character into a digit field", kKanjiYama, "", {0, 0}, kYearField, {0, false, false}},
        KeyCase{"fifth digit of the year", '5', "1975", {4, 0}, kYearField, {0, false, false}},
        KeyCase{
            "backspace at the year's limit", kKeyBackspace, "1975", {4, 0}, kYearField, {kKeyBackspace, false, false}},
        KeyCase{"digit over a whole selection clears it", '8', "3", {0, 1}, kLooksField, {'8', true, false}},
        KeyCase{"digit over a partial selection", '8', "1975", {1, 2}, kYearField, {'8', false, false}},
        KeyCase{"Enter moves on in a digit field", kKeyEnter, "1975", {4, 0}, kYearField, {0, false, true}},
        KeyCase{"Enter moves on in a full name field", kKeyEnter, "山田太郎田", {5, 0}, kNameField, {0, false, true}},
        KeyCase{"Enter moves on over a whole selection", kKeyEnter, "山田", {0, 2}, kNameField, {0, false, true}},
        KeyCase{"Tab passes", kKeyTab, "山田", {2, 0}, kNameField, {kKeyTab, false, false}},
        KeyCase{"Esc passes a digit field", kKeyEscape, "12", {2, 0}, kYearField, {kKeyEscape, false, false}},
        KeyCase{
            "full-width character at 8 bytes", kKanjiYama, "山田太郎", {4, 0}, kNameField, {kKanjiYama, false, false}},
        KeyCase{"full-width character at 10 bytes", kKanjiYama, "山田太郎山", {5, 0}, kNameField, {0, false, false}},
        KeyCase{"letter at 9 bytes", 'a', "abcdefghi", {9, 0}, kNameField, {0, false, false}},
        KeyCase{"space at 9 bytes", ' ', "abcdefghi", {9, 0}, kNameField, {' ', false, false}},
        KeyCase{"letter at 8 bytes", 'a', "abcdefgh", {8, 0}, kNameField, {'a', false, false}},
        KeyCase{"letter into an empty name", 'a', "", {0, 0}, kNameField, {'a', false, false}}));

// '/' and ':' are the ASCII neighbours of '0' and '9', so they pin the digit range exactly.
TEST(KeyFilterSteps, DigitsOnlyPassesTheEditingKeys) {
  for (int16_t code : {kKeyBackspace, kKeyTab, kKeyEnter, kKeyEscape}) EXPECT_EQ(DigitsOnly(code), code);
  EXPECT_EQ(DigitsOnly('0'), '0');
  EXPECT_EQ(DigitsOnly('9'), '9');
  EXPECT_EQ(DigitsOnly('/'), 0);
  EXPECT_EQ(DigitsOnly(':'), 0);
}

// Line feed (10) and the codes from 1 to 31 other than 8, 9, 13 and 27 are not control keys. Space
// (32) is one.
TEST(KeyFilterSteps, ControlKeys) {
  for (int code : {0, 8, 9, 13, 27, 32}) EXPECT_TRUE(IsControlKey(static_cast<int16_t>(code))) << code;
  for (int code : {1, 10, 31, 33, int{'0'}, int{'A'}}) EXPECT_FALSE(IsControlKey(static_cast<int16_t>(code))) << code;
}

// At the limit Enter still passes while a further digit is swallowed.
TEST(KeyFilterSteps, ByteLimitKeepsEnterAtTheLimit) {
  EXPECT_EQ(LimitByteLength(kKeyEnter, "1975", {4, 0}, 4).code, kKeyEnter);
  EXPECT_EQ(LimitByteLength('1', "1975", {4, 0}, 4).code, 0);
}

// Comma (44) and period (46) pass along with space, A to Z and the editing keys.
TEST(KasiraKeyFilter, UpperCaseLettersAndTheEditingKeysPass) {
  for (int code : {8, 9, 13, 27, 32, 44, 46, int{'A'}, int{'K'}, int{'Z'}})
    EXPECT_EQ(KasiraKeyFilter(static_cast<int16_t>(code)), code) << code;
}

// Lower case, digits, the neighbours of 'A' and 'Z' ('@', '['), '+', '-', '/', DEL and two-byte
// CP932 codes all give 0.
TEST(KasiraKeyFilter, EverythingElseIsSwallowed) {
  const int16_t kFullWidthA = static_cast<int16_t>(0x8260);  // "Ａ" in CP932
  for (int code : {0, 10, 31, 43, 45, 47, int{'0'}, int{'9'}, int{'@'}, int{'['}, int{'a'}, int{'k'}, int{'z'}, 127,
                   int{kFullWidthA}, int{kKanjiYama}})
    EXPECT_EQ(KasiraKeyFilter(static_cast<int16_t>(code)), 0) << code;
}

}  // namespace
}  // namespace tavi
