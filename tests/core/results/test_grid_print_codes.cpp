/*
 * Checks parsePrintCodes, which turns a string of slash codes into a PrintLayout of lines, each a
 * list of runs carrying alignment, font, text and a page-number flag. lineText renders one line
 * for a given page. /l, /c and /r set alignment, /n ends a line, /p inserts the page number, /fn,
 * /fz and the /fb, /fi, /fu, /fk switches change the font, /fsN keeps the current font as number N
 * and /fN brings it back. Alignment and font persist across runs and lines. Malformed codes are
 * kept as literal text.
 */
#include "core/results/grid_print_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace tavi {
namespace {

// Sets the face, 10 points, bold on and the other styles off, then keeps that font as number 2. A
// later /f2 therefore gives exactly boldMincho(), because the default is already 10 points.
const std::string kFontPrefix = "/fn\"ＭＳ 明朝\"/fz\"10\"/fb1/fi0/fu0/fk0/fs2";

PrintFont boldMincho() {
  PrintFont font;
  font.face = "ＭＳ 明朝";
  font.bold = true;
  return font;
}

// Lines joined by "\n", for comparing whole layouts.
std::string pageText(const PrintLayout& layout, int page) {
  std::string text;
  // Lines are separated but not terminated, so "a/n/n" (two lines, the second empty) reads as
  // "a\n".
  for (size_t i = 0; i < layout.size(); ++i) text += (i ? "\n" : "") + lineText(layout[i], page);
  return text;
}

TEST(GridPrintCodesTest, TheProgramsFooterGivesThePageNumberCentredInBoldMincho) {
  // /p is replaced at render time, so the same layout yields "2ﾍﾟｰｼﾞ" on page 2 and "17ﾍﾟｰｼﾞ" on
  // page 17.
  PrintLayout footer = parsePrintCodes(kFontPrefix + "/c/f2/pﾍﾟｰｼﾞ/n");
  ASSERT_EQ(footer.size(), 1u);
  EXPECT_EQ(lineText(footer[0], 2), "2ﾍﾟｰｼﾞ");
  EXPECT_EQ(lineText(footer[0], 17), "17ﾍﾟｰｼﾞ");
  for (const PrintRun& run : footer[0]) {
    EXPECT_EQ(run.align, PrintAlign::Centre);
    EXPECT_EQ(run.font, boldMincho());
  }
}

TEST(GridPrintCodesTest, TheProgramsHeaderIsOneLeftRunInBoldMincho) {
  PrintLayout header = parsePrintCodes(kFontPrefix + "/l/f2データ一覧印刷/n");
  ASSERT_EQ(header.size(), 1u);
  EXPECT_EQ(header[0], PrintLine({{PrintAlign::Left, boldMincho(), "データ一覧印刷", false}}));
}

TEST(GridPrintCodesTest, PlainTextIsLeftInTheDefaultFont) {
  PrintLayout layout = parsePrintCodes("一覧 a/b");
  ASSERT_EQ(layout.size(), 1u);
  EXPECT_EQ(layout[0], PrintLine({{PrintAlign::Left, PrintFont{}, "一覧 a/b", false}}));
  // The default font differs from the one in kFontPrefix, so a run without font codes is
  // distinguishable.
  EXPECT_EQ(PrintFont{}.face, "ＭＳ Ｐゴシック");
  EXPECT_EQ(PrintFont{}.points, 10);
}

TEST(GridPrintCodesTest, LinesEndAtEachNewLineCode) {
  struct Case {
    std::string codes;
    size_t lines;
    std::string text;
  };
  const Case cases[] = {
      {"", 0, ""},         {"/n", 1, ""},         {"a/n/n", 2, "a\n"},
      {"a/nb", 2, "a\nb"}, {"a/n/c/fb1", 1, "a"},  // codes alone after the last /n make no line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codes);
    PrintLayout layout = parsePrintCodes(c.codes);
    EXPECT_EQ(layout.size(), c.lines);
    EXPECT_EQ(pageText(layout, 1), c.text);
  }
}

TEST(GridPrintCodesTest, AlignmentAndFontCarryOnIntoTheNextLine) {
  // /r and /fu1 are set before "a", yet the run "b" after /n still has them.
  PrintLayout layout = parsePrintCodes("/r/fu1a/nb");
  ASSERT_EQ(layout.size(), 2u);
  ASSERT_EQ(layout[1].size(), 1u);
  EXPECT_EQ(layout[1][0].align, PrintAlign::Right);
  EXPECT_TRUE(layout[1][0].font.underline);
}

TEST(GridPrintCodesTest, OneLineHoldsLeftCentreAndRightRuns) {
  // Runs keep their code order, but lineText places left runs first, then centre runs, then right
  // runs. The /p run is centred, so page 3 gives "左" + "3頁" + "右".
  PrintLayout layout = parsePrintCodes("/r右/l左/c/p頁");
  ASSERT_EQ(layout.size(), 1u);
  ASSERT_EQ(layout[0].size(), 4u);
  EXPECT_EQ(layout[0][0].align, PrintAlign::Right);
  EXPECT_EQ(layout[0][1].align, PrintAlign::Left);
  EXPECT_TRUE(layout[0][2].pageNumber);
  EXPECT_EQ(layout[0][3].align, PrintAlign::Centre);
  EXPECT_EQ(lineText(layout[0], 3), "左3頁右");
}

TEST(GridPrintCodesTest, NumberedFontsKeepTheSettingsOfTheirMoment) {
  // Font 1 is kept at 12.5 points and italic, and font 2 at 8 points and not italic, both in the
  // default face. The face changes only afterwards, so it affects "a" alone. /f1/fs2 copies font 1
  // over font 2, so "d" matches "b".
  PrintLayout layout = parsePrintCodes("/fz\"12.5\"/fi1/fs1/fz\"8\"/fi0/fs2/fn\"ＭＳ ゴシック\"a/f1b/f2c/f1/fs2/f2d");
  ASSERT_EQ(layout.size(), 1u);
  ASSERT_EQ(layout[0].size(), 4u);
  EXPECT_EQ(layout[0][0].font.face, "ＭＳ ゴシック");
  EXPECT_EQ(layout[0][1].font.points, 12.5);  // b in font 1, the face of its moment
  EXPECT_TRUE(layout[0][1].font.italic);
  EXPECT_EQ(layout[0][1].font.face, "ＭＳ Ｐゴシック");
  EXPECT_EQ(layout[0][2].font.points, 8);  // c in font 2
  EXPECT_FALSE(layout[0][2].font.italic);
  EXPECT_EQ(layout[0][3].font, layout[0][1].font);  // font 2 kept again as font 1
}

TEST(GridPrintCodesTest, EachSwitchTurnsItsStyleOnAndOff) {
  PrintLayout layout = parsePrintCodes("/fb1/fi1/fu1/fk1a/fb0b/fi0c/fu0d/fk0e");
  ASSERT_EQ(layout.size(), 1u);
  ASSERT_EQ(layout[0].size(), 5u);
  auto styles = [&](size_t i) {
    const PrintFont& f = layout[0][i].font;
    return std::string{f.bold ? 'b' : '-', f.italic ? 'i' : '-', f.underline ? 'u' : '-', f.strikeOut ? 'k' : '-'};
  };
  EXPECT_EQ(styles(0), "biuk");
  EXPECT_EQ(styles(1), "-iuk");
  EXPECT_EQ(styles(2), "--uk");
  EXPECT_EQ(styles(3), "---k");
  EXPECT_EQ(styles(4), "----");
}

// Each case stays literal. Examples are an unknown letter, an unclosed or empty quote, an unquoted
// size, sizes 0, 0.5, 1000, a huge number, exponent form or a negative value, and a switch digit
// other than 0 or 1.
TEST(GridPrintCodesTest, IncompleteOrOutOfRangeCodesStayAsText) {
  const std::string cases[] = {
      "/",          "a/",         "/x",          "/N",
      "/f",         "/fx",        "/fn",         "/fn\"ＭＳ 明朝",
      "/fn\"\"",    "/fz\"\"",    "/fz\"abc\"",  "/fz\"10pt\"",
      "/fz\"0\"",   "/fz\"0.5\"", "/fz\"1000\"", "/fz\"99999999999999999999999999999999\"",
      "/fz\"1e3\"", "/fz\"-10\"", "/fz10",       "/fb",
      "/fb2",       "/fi-",       "/fs",         "/fsx",
  };
  for (const auto& codes : cases) {
    SCOPED_TRACE(codes);
    // The trailing "x" shows that a rejected code swallows none of the text after it.
    PrintLayout layout = parsePrintCodes(codes + "x");
    ASSERT_EQ(layout.size(), 1u);
    ASSERT_EQ(layout[0].size(), 1u);
    EXPECT_EQ(layout[0][0], (PrintRun{PrintAlign::Left, PrintFont{}, codes + "x", false}));
  }
}

TEST(GridPrintCodesTest, TextAfterAnIncompleteCodeIsStillRead) {
  // The quote after /fn never closes, so "/fn\"a" stays as text and parsing resumes at /c.
  PrintLayout layout = parsePrintCodes("/fn\"a/c/fb1b");
  ASSERT_EQ(layout.size(), 1u);
  ASSERT_EQ(layout[0].size(), 2u);
  EXPECT_EQ(layout[0][0].text, "/fn\"a");
  EXPECT_EQ(layout[0][1].align, PrintAlign::Centre);
  EXPECT_TRUE(layout[0][1].font.bold);
}

TEST(GridPrintCodesTest, AFontNeverKeptLeavesTheFontAsItIs) {
  // /f7 names a font never kept, so it is consumed without effect. /f12 reads as /f1 followed by
  // the text "2", and font 1 was never kept either, so the bold set by /fb1 survives.
  PrintLayout layout = parsePrintCodes("/fb1/f7a/f12");
  ASSERT_EQ(layout.size(), 1u);
  EXPECT_EQ(layout[0], PrintLine({{PrintAlign::Left, PrintFont{.bold = true}, "a2", false}}));
}

TEST(GridPrintCodesTest, AQuotedValueMayHoldASlash) {
  // Inside quotes, "/n" is part of the face name and does not end the line.
  PrintLayout layout = parsePrintCodes("/fn\"A/n\"/fz\"9.75\"x");
  ASSERT_EQ(layout.size(), 1u);
  EXPECT_EQ(layout[0][0].font.face, "A/n");
  EXPECT_EQ(layout[0][0].font.points, 9.75);
}

}  // namespace
}  // namespace tavi
