#include "core/platform/utf8.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(IsValidUtf8, RefusesEveryMalformedSequence) {
  for (const char* good : {"", "abc", "あ鑑", "\xF0\xA0\xAE\xB7", "\xED\x9F\xBF", "\xF4\x8F\xBF\xBF", "\xC2\x80"})
    EXPECT_TRUE(isValidUtf8(good)) << good;
  const char* bad[] = {
      "\x80",      // a stray continuation byte
      "\xE3\x81",  // cut at the end
      "\xE3\x81"
      "a",         // cut inside
      "\xC0\xAF",  // overlong
      "\xC1\xBF",
      "\xE0\x80\xAF",
      "\xF0\x80\x80\xAF",
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xF5\x80\x80\x80",
      "\x82\xA0",  // Shift-JIS "あ"
  };
  for (const char* text : bad) EXPECT_FALSE(isValidUtf8(text)) << text;
}

TEST(CutUtf8Bytes, NeverSplitsACharacter) {
  EXPECT_EQ(cutUtf8Bytes("abあc", 4), "ab");
  EXPECT_EQ(cutUtf8Bytes("abあc", 5), "abあ");
  EXPECT_EQ(cutUtf8Bytes("abあc", 6), "abあc");
  EXPECT_EQ(cutUtf8Bytes("abあc", 60), "abあc");
  EXPECT_EQ(cutUtf8Bytes("あa", 2), "");
}

}  // namespace
}  // namespace tavi
