/*
 * Checks buildReport, which turns a Reading and a date into a Report: a title, the pair's names, a
 * footer and five sections. Each section is a list of blocks, and each block is a table, a face
 * pair, a subheading or a paragraph. Helpers fetch a block by index and type, and each test
 * compares the report's texts with the Reading's values or with literal texts. The file also
 * checks reportFileName and pageLabel.
 */
#include "core/report/report_model.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/platform/fixed_text.h"
#include "core/results/liking_texts.h"
#include "sample_readings.h"

namespace tavi::report {
namespace {

// std::get and at() throw on a block of another kind or a missing one, so a wrong layout fails the
// test.
const Table& tableOf(const Section& section, std::size_t block = 0) {
  return std::get<Table>(section.blocks.at(block));
}
// Gives a subheading's text, or else a paragraph's; any other block throws.
const std::string& textOf(const Section& section, std::size_t block) {
  if (const auto* heading = std::get_if<Subheading>(&section.blocks.at(block))) return heading->text;
  return std::get<Paragraph>(section.blocks.at(block)).text;
}

// The row named `name` of a table, or an empty row.
std::vector<std::string> rowNamed(const Table& table, const std::string& name) {
  // Takes the first row whose first cell matches; an empty result makes any following at() throw.
  for (const auto& row : table.rows)
    if (row.at(0) == name) return row;
  return {};
}

TEST(ReportModel, TitleFooterAndTheSectionsInReadingOrder) {
  Report r = buildReport(test::sampleReading(), {2026, 12, 3});
  EXPECT_EQ(r.title, "鑑定書");
  EXPECT_EQ(r.pairNames, "山田 太郎・鈴木 花子");
  EXPECT_EQ(r.documentTitle, "鑑定書 山田 太郎・鈴木 花子");
  // The footer writes the date without zero padding: 3 December 2026 gives 2026年12月3日.
  EXPECT_EQ(r.footer, "鑑定日：2026年12月3日");
  std::vector<std::string> headings;
  for (const Section& s : r.sections) headings.push_back(s.heading);
  EXPECT_EQ(headings, (std::vector<std::string>{"お二人のデータ", "概略鑑定", "詳細鑑定", "文章化", "相性判断"}));
}

TEST(ReportModel, EntryDataWithTheYearInTheEraTypedAndInTheWesternCalendar) {
  Reading s = test::sampleReading();
  s.person2.birthEra.clear();  // a person taken from the store: the era is not known
  Report r = buildReport(s, {2026, 12, 13});
  const Table& t = tableOf(r.sections[0]);
  EXPECT_EQ(t.columnHeadings, (std::vector<std::string>{"項目", "1人目", "2人目"}));
  std::vector<std::vector<std::string>> expected = {
      {"氏名", "山田 太郎", "鈴木 花子"},
      {"生年月日", "昭和37年1月8日", "西暦1969年9月28日"},
      {"生年月日（西暦）", "1962年1月8日", "1969年9月28日"},
      {"生まれた時刻", "12時1分", "23時59分"},
      {"出生地", "埼玉県", "北海道"},
      {"血液型", "Ａ型", "ＡＢ型"},
      {"性別", "男", "女"},
      {"容姿", "3（普通）", "4（やや良）"},
      {"仕事の成功度", "3（普通）", "5（最良）"},
      {"長男又は長女", "それ以外", "長男又は長女"},
      {"恋愛経験豊富", "いいえ", "はい"},
  };
  // With the era unknown, the second person's date shows in the Western calendar with 西暦, and the
  // extra Western row still follows.
  EXPECT_EQ(t.rows, expected);

  // Both typed in the Western calendar: the date once.
  s.person1.birthEra = "西暦";
  s.person1.birthYear = 1962;
  const Report westernReport = buildReport(s, {2026, 12, 13});
  const Table& western = tableOf(westernReport.sections[0]);
  // With both persons in the Western calendar, the separate Western row is dropped, so row 2 is
  // the birth time.
  EXPECT_EQ(western.rows[1], (std::vector<std::string>{"生年月日", "西暦1962年1月8日", "西暦1969年9月28日"}));
  EXPECT_EQ(western.rows[2].at(0), "生まれた時刻");
}

// Whoever comes first, each side is named by its persons and pictured by the sex of the one
// who feels: a woman first gets a woman's face.
TEST(ReportModel, SidesAreNamedAndPicturedByThePersons) {
  Reading s = test::sampleReading();
  std::swap(s.person1, s.person2);
  Report r = buildReport(s, {2026, 12, 13});
  const auto& faces = std::get<FacePair>(r.sections[1].blocks.at(0));
  // The picture key follows the sex of the person who feels, here the woman now in first place.
  EXPECT_EQ(faces.left.pictureKey, facePictureKey(kFemale, s.scores12.likingTotal));
  EXPECT_TRUE(faces.left.pictureKey.starts_with("rako"));
  EXPECT_TRUE(faces.right.pictureKey.starts_with("riga"));
  EXPECT_EQ(faces.left.caption, "鈴木 花子 さんが\n山田 太郎 さんに対して感じていること");
  EXPECT_EQ(faces.right.caption, "山田 太郎 さんが\n鈴木 花子 さんに対して感じていること");
  // Column headings follow the persons' order in the Reading.
  EXPECT_EQ(tableOf(r.sections[1], 1).columnHeadings, (std::vector<std::string>{"項目", "鈴木 花子", "山田 太郎"}));
  EXPECT_EQ(std::get<Subheading>(r.sections[3].blocks.at(0)).text,
            "鈴木 花子 さんが 山田 太郎 さんに対して感じていること");
}

// Nothing of the windows' markup: no marks, no spare rows, the wavelength in words,
// negatives with the minus sign, blood types in letters no one takes for digits.
TEST(ReportModel, NoMarkupOfTheWindows) {
  for (bool sameWavelength : {false, true}) {
    Reading s = test::sampleReading();
    s.compat.wavelengthLabel = sameWavelength ? "同波長◎" : "別___*";
    s.scores12.valuesScore = -40;
    Report r = buildReport(s, {2026, 12, 13});
    for (const Section& section : r.sections)
      for (const Block& block : section.blocks) {
        if (const auto* table = std::get_if<Table>(&block)) {
          for (const auto& row : table->rows) {
            // Every row's first cell must hold more than blanks, so no spare rows remain.
            EXPECT_FALSE(std::string(trimTrailingBlanks(row.at(0))).empty());
            for (const auto& cell : row) {
              // The ASCII hyphen is among the forbidden marks, so negatives must use the minus
              // sign "−", as the values row checks.
              EXPECT_EQ(cell.find_first_of("*_[]-"), std::string::npos) << cell;
              // A lone "O" may not appear; blood types are written in full-width letters.
              EXPECT_NE(cell, "O");
            }
          }
        } else if (const auto* heading = std::get_if<Subheading>(&block)) {
          EXPECT_EQ(heading->text.find_first_of("*[]"), std::string::npos) << heading->text;
        }
      }
    EXPECT_EQ(rowNamed(tableOf(r.sections[4]), "波長").at(1), sameWavelength ? "同じ波長" : "別の波長");
    EXPECT_EQ(rowNamed(tableOf(r.sections[2]), "価値観").at(1), "−40");
    EXPECT_EQ(rowNamed(tableOf(r.sections[2]), "本人血液型"), (std::vector<std::string>{"本人血液型", "Ａ", "ＡＢ"}));
  }
}

TEST(ReportModel, EveryTextIsTheOneTheWindowsShowAndLongTextsAreWhole) {
  // Each check runs on both the sample reading and the reading with long texts.
  for (const Reading& s : {test::sampleReading(), test::longTextReading()}) {
    Report r = buildReport(s, {2026, 12, 13});

    // Summary: both faces with their liking texts, the phrases and numbers of both sides.
    const Section& summary = r.sections[1];
    const auto& faces = std::get<FacePair>(summary.blocks.at(0));
    EXPECT_EQ(faces.left.pictureKey, facePictureKey(PairSide::First, s.scores12.likingTotal));
    EXPECT_EQ(faces.right.pictureKey, facePictureKey(PairSide::Second, s.scores21.likingTotal));
    EXPECT_EQ(faces.left.likingText, s.likingText1);
    EXPECT_EQ(faces.right.likingText, s.likingText2);
    const Table& phrases = tableOf(summary, 1);
    EXPECT_EQ(rowNamed(phrases, "相手を好きな程度"),
              (std::vector<std::string>{"相手を好きな程度", std::to_string(s.scores12.likingTotal),
                                        std::to_string(s.scores21.likingTotal)}));
    EXPECT_EQ(rowNamed(phrases, "価値観").at(1), aspectPhrases(s.scores12, PairSide::First).values);
    EXPECT_EQ(rowNamed(phrases, "価値観").at(2), aspectPhrases(s.scores21, PairSide::Second).values);
    EXPECT_EQ(rowNamed(phrases, "容姿の点数").at(2), std::to_string(s.scores21.looksScore));
    // The phrases table has exactly ten rows.
    EXPECT_EQ(phrases.rows.size(), 10u);

    // Detailed table: the 25 named rows of the grid under the persons' names.
    const Table& detailed = tableOf(r.sections[2]);
    // The first person's column is headed by surname and given name, each without trailing blanks,
    // joined by a blank.
    EXPECT_EQ(detailed.columnHeadings[1], std::string(trimTrailingBlanks(s.person1.surname)) + " " +
                                              std::string(trimTrailingBlanks(s.person1.givenName)));
    ASSERT_EQ(detailed.rows.size(), 25u);
    // Row 2 of the first person's column holds the other person's surname.
    EXPECT_EQ(detailed.rows[2][1], std::string(trimTrailingBlanks(s.person2.surname)));  // the other's surname
    EXPECT_EQ(detailed.rows[4][2], s.likingText2);
    EXPECT_EQ(detailed.rows[14][1], std::to_string(s.person1.birthYear));

    // The composed texts, whole, with headings naming the persons without padding.
    const Section& texts = r.sections[3];
    EXPECT_EQ(textOf(texts, 1), s.feeling12.body);
    EXPECT_EQ(textOf(texts, 3), s.feeling21.body);
    const std::string name1 = rowNamed(tableOf(r.sections[0]), "氏名")[1];
    const std::string name2 = rowNamed(tableOf(r.sections[0]), "氏名")[2];
    // The headings reuse the names from the data table, so they carry no padding.
    EXPECT_EQ(textOf(texts, 0), name1 + " さんが " + name2 + " さんに対して感じていること");
    EXPECT_EQ(textOf(texts, 2), name2 + " さんが " + name1 + " さんに対して感じていること");

    // Compatibility: the grid's ten rows and the window's text.
    const Section& compat = r.sections[4];
    EXPECT_EQ(rowNamed(tableOf(compat), "相性総合点").at(1), std::to_string(s.compat.compatTotal));
    EXPECT_EQ(textOf(compat, 1), "＜文章化＞");
    // The last block holds the whole compatibility text, as whole() gives it.
    EXPECT_EQ(textOf(compat, 2), s.compatibility.whole());
  }
}

TEST(ReportModel, TheLongCaseIsWhole) {
  Report r = buildReport(test::longTextReading(), {2026, 12, 13});
  const std::string& body = textOf(r.sections[3], 1);
  // 461 characters at three UTF-8 bytes each make 1383 bytes, so nothing was cut.
  EXPECT_EQ(body.size(), 461u * 3);  // 461 characters of three bytes each
  EXPECT_TRUE(body.ends_with(test::kLongTextEnd));
}

TEST(ReportFileName, NamesDateAndNoCharacterAFileNameCannotHold) {
  Reading s = test::sampleReading();
  // The date in the file name is zero padded, unlike the footer.
  EXPECT_EQ(reportFileName(s, {2026, 1, 9}), "鑑定書 山田 太郎・鈴木 花子 2026-01-09.pdf");
  s.person1.surname = fixedText("a/b");
  s.person2.givenName = fixedText("c:d");
  // fixedText pads the names to twenty characters; the file name trims them and turns '/' and ':'
  // into '_'.
  EXPECT_EQ(reportFileName(s, {2026, 1, 9}), "鑑定書 a_b 太郎・鈴木 c_d 2026-01-09.pdf");
}

// A page label is the page, a slash and the page count, separated by blanks.
TEST(PageLabel, PageOfPages) { EXPECT_EQ(pageLabel(2, 5), "2 / 5"); }

}  // namespace
}  // namespace tavi::report
