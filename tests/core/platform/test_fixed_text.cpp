/*
 * Checks that fixedText pads with blanks or cuts to a count of characters, twenty unless given,
 * counting a multi-byte character as one, and that trimTrailingBlanks keeps leading blanks.
 */
#include "core/platform/fixed_text.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(FixedText, PadsOrCutsToTwentyCharacters) {
  EXPECT_EQ(fixedText("埼玉県"), "埼玉県" + std::string(17, ' '));
  EXPECT_EQ(fixedText(""), std::string(20, ' '));
  EXPECT_EQ(fixedText("あいうえおかきくけこさしすせそたちつてとな"), "あいうえおかきくけこさしすせそたちつてと");
  EXPECT_EQ(fixedText("ab", 4), "ab  ");
  EXPECT_EQ(blankFixedText(), std::string(20, ' '));
}

TEST(FixedText, TrimsTrailingBlanksOnly) {
  EXPECT_EQ(trimTrailingBlanks(" 山田  "), " 山田");
  EXPECT_EQ(trimTrailingBlanks("   "), "");
}

}  // namespace
}  // namespace tavi
