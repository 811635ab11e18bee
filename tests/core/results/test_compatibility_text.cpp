/*
 * Checks that compatibilityTextOf builds a verdict sentence from the compatibility total and a
 * bond sentence from the distance, and that whole() joins them in that order. Verdict bands change
 * at 0, 10 and 50, and bond bands change at 7 and 10. The connective before the bond is "そして、"
 * when verdict and bond agree in tone and "しかし、" when they differ. kExtra follows the far bond
 * only when the two sexes differ.
 */
#include "core/results/compatibility_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/entry/person_entry.h"

namespace tavi {
namespace {

// Expected bond sentences for distances below 7, 7 to 9, and 10 and above.
const std::string kBond1 =
    "縁はあります。すなわち、遊びたい時や黙っていたい時等が不思議に合うため一緒に行動しやすく"
    "一緒に居る機会が多くなります。";
const std::string kBond2 =
    "縁はないとはいえませんがあまりあるともいえません。すなわち、遊びたい時や黙っていたい時等が若干ずれているため"
    "一緒に行動しずらく一緒に居る機会があまり多くありません。";
const std::string kBond3 =
    "縁はないといえます。すなわち、遊びたい時や黙っていたい時等がかなりずれているので一緒に行動しずらく"
    "一緒に居る機会が少なくなります。";
const std::string kExtra =
    "初めのうちはお互い譲歩していても、一方がＳＥＸしたい時に他方がしたくなかったり、逆に、"
    "他方がＳＥＸしたい時に一方がしたくなかったりする等のチグハグが生じて"
    "いつしか二人の間にすきま風が吹いていくでしょう。";

// Only whether the sexes differ reaches compatibilityTextOf, so any two different sex codes give
// the same text.
CompatibilityText pair(int16_t sex1, int16_t sex2, int16_t compatTotal, int16_t syuDistance) {
  return compatibilityTextOf(compatTotal, syuDistance, sex1 != sex2);
}

TEST(ComposeCompatibilityTextTest, VerdictChangesAtZeroTenAndFifty) {
  struct Case {
    int16_t total;
    std::string verdict;
    std::string connective;  // before the first bond sentence
  };
  const Case cases[] = {
      {-1, "相性は悪いです。", "しかし、"},
      {0, "相性はどちらかといえば良いほうです。", "そして、"},
      {9, "相性はどちらかといえば良いほうです。", "そして、"},
      {10, "相性は良いです。", "そして、"},
      {49, "相性は良いです。", "そして、"},
      {50, "相性はとても良いです。", "そして、"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    // Distance 0 keeps the close bond, so only the verdict and its connective vary. At -1, a bad
    // verdict before a close bond takes "しかし、".
    const CompatibilityText text = pair(kMale, kFemale, c.total, 0);
    EXPECT_EQ(text.verdict, c.verdict);
    EXPECT_EQ(text.bond, c.connective + kBond1);
    EXPECT_EQ(text.whole(), c.verdict + c.connective + kBond1);
  }
}

TEST(ComposeCompatibilityTextTest, BondChangesAtSevenAndTenWithTheExtraSentenceForMixedSexes) {
  struct Case {
    int16_t distance;
    int16_t sex2;
    std::string bond;
  };
  const Case cases[] = {
      {6, kFemale, "そして、" + kBond1},
      {7, kFemale, "しかし、" + kBond2},
      {9, kFemale, "しかし、" + kBond2},
      {10, kFemale, "しかし、" + kBond3 + kExtra},
      {13, kFemale, "しかし、" + kBond3 + kExtra},
      {6, kMale, "そして、" + kBond1},
      {9, kMale, "しかし、" + kBond2},
      {10, kMale, "しかし、" + kBond3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.distance) + (c.sex2 == kMale ? " same sex" : " mixed"));
    // Total 20 gives a good verdict, so the connective turns to "しかし、" once the bond weakens at 7.
    const CompatibilityText text = pair(kMale, c.sex2, 20, c.distance);
    EXPECT_EQ(text.bond, c.bond);
  }
}

TEST(ComposeCompatibilityTextTest, BadVerdictAndWeakBondJoinWithAnd) {
  // A bad verdict and the middle bond (distance 8) agree in tone, so they join with "そして、" rather
  // than "しかし、".
  const CompatibilityText text = pair(kMale, kFemale, -5, 8);
  EXPECT_EQ(text.whole(), "相性は悪いです。そして、" + kBond2);
}

TEST(ComposeCompatibilityTextTest, SexesApartWithoutBondGetTheExtraSentence) {
  const CompatibilityText text = pair(kFemale, kMale, 12, 12);
  EXPECT_EQ(text.whole(), "相性は良いです。しかし、" + kBond3 + kExtra);
}

}  // namespace
}  // namespace tavi
