/*
 * Checks contrastRatio against fixed colour pairs, and focusRingColour against backgrounds given
 * one or several at a time. The ratio must not depend on argument order: black and white give 21
 * and equal colours give 1. focusRingColour takes a list of backgrounds and must return a colour
 * that reaches kFocusRingContrast on each of them; where neither accent can, it falls back to
 * black or white.
 */
#include "core/platform/colour_contrast.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

TEST(ContrastRatio, MeasuresAsTheGuidelinesDo) {
  EXPECT_DOUBLE_EQ(contrastRatio(kBlack, kWhite), 21);
  EXPECT_DOUBLE_EQ(contrastRatio(kWhite, kBlack), 21);
  EXPECT_DOUBLE_EQ(contrastRatio(Rgb{12, 200, 40}, Rgb{12, 200, 40}), 1);
  // Neither grey reaches 4.5 against white: 0x80 gives about 3.95 and 0x77 about 4.48, each within
  // 0.01.
  EXPECT_NEAR(contrastRatio(Rgb{0x80, 0x80, 0x80}, kWhite), 3.95, 0.01);
  EXPECT_NEAR(contrastRatio(Rgb{0x77, 0x77, 0x77}, kWhite), 4.48, 0.01);
}

TEST(FocusRingColour, StandsOutOnEveryWindowBackground) {
  struct Case {
    const char* window;
    Rgb background;
    Rgb ring;
  } cases[] = {
      {"dark blue entry window", {0x00, 0x00, 0xC0}, kFocusRingGold},
      {"dark red entry window", {0x80, 0x00, 0x00}, kFocusRingGold},
      {"yellow data creation window", {0xFF, 0xFF, 0x00}, kFocusRingBlue},
      {"grey list window", {0xC0, 0xC0, 0xC0}, kFocusRingBlue},
      {"light grey of the style", {0xEF, 0xEF, 0xEF}, kFocusRingBlue},
      {"white", kWhite, kFocusRingBlue},
      {"black", kBlack, kFocusRingGold},
      {"mid grey, where neither accent keeps 3:1", {0x80, 0x80, 0x80}, kBlack},
  };
  for (const Case& c : cases) {
    // The braces make a list holding just this one background.
    Rgb ring = focusRingColour({c.background});
    EXPECT_EQ(ring, c.ring) << c.window;
    EXPECT_GE(contrastRatio(ring, c.background), kFocusRingContrast) << c.window;
  }
}

TEST(FocusRingColour, KeepsItsContrastAgainstEveryBackgroundItLiesOn) {
  Rgb ring = focusRingColour({{0xEF, 0xEF, 0xEF}, kWhite});
  EXPECT_EQ(ring, kFocusRingBlue);
  // A dark window around a white box: no colour keeps 3:1 against both; the best of black and white.
  EXPECT_EQ(focusRingColour({{0x00, 0x00, 0xC0}, kWhite}), kBlack);
}

}  // namespace
}  // namespace tavi
