#include "core/entry/single_line_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tavi {
namespace {

TEST(SingleLineText, ControlCharactersAndLineSeparatorsAreFound) {
  for (std::string text : {std::string("東京\n都"), std::string("a\tb"), std::string("\r"), std::string(1, '\0'),
                           std::string("\x1f"), std::string("\x7f"), std::string("次\u0085行"), std::string("\u009f"),
                           std::string("\u2028"), std::string("\u2029"), std::string("\xe3\n")}) {
    EXPECT_TRUE(holdsControlCharacter(text)) << text;
  }
  // Full-width blanks, U+00A0, another program's Shift-JIS bytes and a cut sequence are texts.
  for (std::string text : {std::string("山田　太郎 "), std::string("\u00a0"), std::string("\x8e\x52\x93\x63"),
                           std::string("\xe6\x9d"), std::string()}) {
    EXPECT_FALSE(holdsControlCharacter(text)) << text;
  }
}

TEST(SingleLineText, FirstLineEndsAtAnyLineBreakWithoutOtherControls) {
  struct Case {
    std::string text, line;
  } cases[] = {
      {"東京\n都", "東京"},
      {"東京\r\n都", "東京"},
      {"東京\u2028都", "東京"},
      {"東京\u0085都", "東京"},
      {"東\t京\x01都", "東京都"},
      {"\n東京", ""},
      {"埼玉県", "埼玉県"},
      {"", ""},
      {"a\fb", "a"},
      {"a\x7f\u009fb\vc", "ab"},
      {"ab\xe3\ncd", "ab"},  // a line feed inside a cut sequence
  };
  for (const Case& c : cases) EXPECT_EQ(firstLine(c.text), c.line) << c.text;
}

TEST(SingleLineText, FullWidthDigitsBecomeAsciiDigits) {
  EXPECT_EQ(asciiDigits("０１２３４５６７８９"), "0123456789");
  EXPECT_EQ(asciiDigits("昭和４５年 1月"), "昭和45年 1月");
  EXPECT_EQ(asciiDigits("＋－．Ａ"), "＋－．Ａ");  // only the digits
  EXPECT_EQ(asciiDigits("\xef\xbc"), "\xef\xbc");  // a cut sequence stays as it is
}

}  // namespace
}  // namespace tavi
