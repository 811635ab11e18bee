/*
 * Builds the report of a reading as plain data. buildReport fills the title, the names and the
 * dated footer, then adds five sections in a fixed order: the persons' entries, the summary with
 * face pictures and phrase rows, the detailed grid, the feeling texts, and the compatibility table
 * with its prose. Each section draws on the reading's two direction score sets, its texts and the
 * detailed and compatibility grid columns, and reformats cells for print: padding is trimmed,
 * negatives get a true minus sign, and blood types and wavelength marks are put in the report's
 * wording. reportFileName and pageLabel serve the renderer.
 */
#include "core/report/report_model.h"

#include <array>
#include <cstdio>
#include <utility>

#include "core/entry/eras.h"
#include "core/pair/reading_grids.h"
#include "core/platform/file_name_text.h"
#include "core/platform/fixed_text.h"
#include "core/results/liking_texts.h"
#include "resources/texts/report_texts.h"
#include "resources/texts/result_texts.h"
#include "resources/texts/window_texts.h"

namespace tavi::report {
namespace {

using Row = std::vector<std::string>;

// "山田 太郎": surname and given name without their padding, apart.
std::string displayName(const PersonEntry& person) {
  // Gives the surname alone, the given name alone, or both joined by the separator; two blank
  // names give an empty string.
  std::string name(trimTrailingBlanks(person.surname));
  const std::string_view given = trimTrailingBlanks(person.givenName);
  if (!name.empty() && !given.empty()) name += texts::kNameSeparator;
  return name.append(given);
}

// "山田 太郎 さんが 鈴木 花子 さんに対して感じていること"; with a line break after the subject
// where it stands under a picture.
std::string feelingHeading(const PersonEntry& subject, const PersonEntry& object, bool broken = false) {
  std::string subjectPart = displayName(subject) + std::string(texts::kFeelingSubject);
  // The subject phrase's last byte is overwritten by the line break, so the caption wraps between
  // the subject and the object's name.
  if (broken) subjectPart.back() = '\n';
  return subjectPart + displayName(object) + std::string(texts::kFeelingObject);
}

// In decimal, a negative number with the minus sign (−15), not a hyphen.
std::string numberText(int value) {
  if (value >= 0) return std::to_string(value);
  // The value is widened to long before negating so that the lowest int does not overflow; -15
  // prints as the minus sign followed by 15.
  return std::string(texts::kMinusSign) + std::to_string(-static_cast<long>(value));
}

std::string pairNames(const Reading& s) {
  return displayName(s.person1) + std::string(texts::kReportNameJoin) + displayName(s.person2);
}

std::string parenthesised(const std::string& text) {
  return std::string(texts::kOpenParenthesis) + text + std::string(texts::kCloseParenthesis);
}

std::string dateText(int year, int month, int day) {
  return std::to_string(year) + std::string(texts::kYearUnit) + std::to_string(month) + std::string(texts::kMonthUnit) +
         std::to_string(day) + std::string(texts::kDayUnit);
}

std::string westernBirthDate(const PersonEntry& p) { return dateText(p.birthYear, p.birthMonth, p.birthDay); }

// "昭和37年1月8日" in the era typed; "西暦1962年1月8日" when the era is not known.
std::string typedBirthDate(const PersonEntry& p) {
  auto offset = eraOffset(p.birthEra);
  // The stored year is Western, and the era's year subtracts its offset: 1962 with an offset of
  // 1925 prints as 37.
  if (!offset) return std::string(texts::kWesternEra) + westernBirthDate(p);
  return p.birthEra + dateText(p.birthYear - *offset, p.birthMonth, p.birthDay);
}

std::string timeText(const PersonEntry& p) {
  return std::to_string(p.birthHour) + std::string(texts::kHourUnit) + std::to_string(p.birthMinute) +
         std::string(texts::kMinuteUnit);
}

// "3（普通）"; a grade outside 1 to 5 as its number alone.
std::string gradeText(int16_t grade) {
  std::string number = std::to_string(grade);
  // Only grades from 1 up to the count of grade names get a name; 3 prints as "3" with the third
  // name in parentheses.
  if (grade < 1 || grade > static_cast<int>(texts::kGradeNames.size())) return number;
  return number + parenthesised(std::string(texts::kGradeNames[static_cast<std::size_t>(grade - 1)]));
}

std::string bloodTypeText(BloodType bloodType) {
  // A type outside kBloodO..kBloodB prints as its bare number; a type inside indexes the letters
  // counting from 1.
  if (bloodType < kBloodO || bloodType > kBloodB) return std::to_string(bloodType);
  return std::string(texts::kBloodTypeLetters[static_cast<std::size_t>(bloodType - 1)]) +
         std::string(texts::kBloodTypeUnit);
}

// A blood type as the windows write it ("AB"), in the report's letters ("ＡＢ").
std::string bloodTypeLetters(const std::string& windowText) {
  // The lists match by position: the window caption at index i and the report letters at i name
  // the same type. A text that matches none is kept as it is.
  for (std::size_t i = 0; i < captions::kBloodTypes.size(); ++i)
    if (captions::kBloodTypes[i] == windowText) return std::string(texts::kBloodTypeLetters[i]);
  return windowText;
}

// True when the birth date was typed in an era other than the Western calendar, whose
// year the report then also gives in the Western calendar.
bool typedInAnEra(const PersonEntry& p) { return eraOffset(p.birthEra) && p.birthEra != texts::kWesternEra; }

std::string_view sexText(Sex sex) { return sex == kMale ? captions::kMale : captions::kFemale; }
std::string_view eldestText(EldestChild eldest) { return eldest == kEldest ? captions::kEldest : captions::kNotEldest; }
std::string_view yesNo(bool yes) { return yes ? captions::kYes : captions::kNo; }

Row row(std::string_view name, std::string first, std::string second) {
  return {std::string(name), std::move(first), std::move(second)};
}

Section personsSection(const Reading& s) {
  const PersonEntry& a = s.person1;
  const PersonEntry& b = s.person2;
  Table table{
      {std::string(texts::kItemHeading), std::string(texts::kPersonHeadings[0]),
       std::string(texts::kPersonHeadings[1])},
      {
          row(texts::kNameRow, displayName(a), displayName(b)),
          row(texts::kBirthDateRow, typedBirthDate(a), typedBirthDate(b)),
          row(texts::kBirthTimeRow, timeText(a), timeText(b)),
          row(texts::kBirthplaceRow, std::string(trimTrailingBlanks(a.birthplace)),
              std::string(trimTrailingBlanks(b.birthplace))),
          row(texts::kBloodTypeRow, bloodTypeText(a.bloodType), bloodTypeText(b.bloodType)),
          row(texts::kSexRow, std::string(sexText(a.sex)), std::string(sexText(b.sex))),
          row(texts::kLooksRow, gradeText(a.looks), gradeText(b.looks)),
          row(texts::kWorkSuccessRow, gradeText(a.workSuccess), gradeText(b.workSuccess)),
          row(texts::kEldestRow, std::string(eldestText(a.eldestChild)), std::string(eldestText(b.eldestChild))),
          row(texts::kExperienceRow, std::string(yesNo(s.experienced1)), std::string(yesNo(s.experienced2))),
      }};
  // When either person typed an era, the Western date row goes third, right after the typed date,
  // and it carries the dates of both persons.
  if (typedInAnEra(a) || typedInAnEra(b)) {
    table.rows.insert(table.rows.begin() + 2,
                      row(texts::kWesternBirthDateRow, westernBirthDate(a), westernBirthDate(b)));
  }
  return {std::string(texts::kPersonsSection), {std::move(table)}};
}

// The detailed grid's names of the aspect rows, which the summary shows unnamed.
std::string_view detailedRowName(std::size_t row) { return texts::kDetailedRowNames[row - 1]; }
// Grid row numbers, counted from 1, of the aspects the summary lists.
constexpr std::size_t kPersonalityRow = 7, kLooksRow = 8, kRelianceRow = 9, kValuesRow = 11, kSexualRow = 12,
                      kConversationRow = 13, kInitiativeRow = 14;

// Each side named by the persons and pictured by the sex of the one who feels.
Section summarySection(const Reading& s) {
  // Each face is chosen by the feeler's sex and liking total, and its caption breaks after the
  // subject.
  FacePair faces{{std::string(facePictureKey(s.person1.sex, s.scores12.likingTotal)),
                  feelingHeading(s.person1, s.person2, true), s.likingText1},
                 {std::string(facePictureKey(s.person2.sex, s.scores21.likingTotal)),
                  feelingHeading(s.person2, s.person1, true), s.likingText2}};

  const AspectPhrases p1 = aspectPhrases(s.scores12, PairSide::First);
  const AspectPhrases p2 = aspectPhrases(s.scores21, PairSide::Second);
  // Member pointers let one lambda fetch the same phrase from both sides; sides First and Second
  // pick different value-phrase sets.
  auto phrases = [&](std::size_t detailedRow, std::string_view AspectPhrases::*phrase) {
    return row(detailedRowName(detailedRow), std::string(p1.*phrase), std::string(p2.*phrase));
  };
  auto score = [&](std::string_view name, int16_t ScoreSet::*value) {
    // Each score row puts the same ScoreSet field from the two directions side by side, with
    // person 1's feeling in the first column.
    return row(name, numberText(s.scores12.*value), numberText(s.scores21.*value));
  };
  // The personality and looks score rows reuse the grid's row names with the score suffix added.
  const std::string personalityScore = std::string(detailedRowName(kPersonalityRow)) + std::string(texts::kScoreSuffix);
  const std::string looksScore = std::string(detailedRowName(kLooksRow)) + std::string(texts::kScoreSuffix);
  Table table{{std::string(texts::kItemHeading), displayName(s.person1), displayName(s.person2)},
              {
                  score(captions::kDegreeOfLiking, &ScoreSet::likingTotal),
                  phrases(kPersonalityRow, &AspectPhrases::personality),
                  score(personalityScore, &ScoreSet::personalityScore),
                  phrases(kLooksRow, &AspectPhrases::looks),
                  score(looksScore, &ScoreSet::looksScore),
                  phrases(kRelianceRow, &AspectPhrases::reliance),
                  phrases(kValuesRow, &AspectPhrases::values),
                  phrases(kSexualRow, &AspectPhrases::sexual),
                  phrases(kConversationRow, &AspectPhrases::conversation),
                  phrases(kInitiativeRow, &AspectPhrases::initiative),
              }};
  return {std::string(captions::kSummaryTitle), {std::move(faces), std::move(table)}};
}

// A grid cell as the report prints it: texts without their padding blanks, numbers in decimal.
std::string cellText(const GridValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return std::string(trimTrailingBlanks(*text));
  // Any cell that does not hold text is a number and goes through numberText, so negatives get the
  // minus sign.
  return numberText(std::get<int16_t>(value));
}

// A row name of blanks only (full-width ones too): the grid's spare row, which the report
// leaves out.
bool isBlankRowName(std::string_view name) {
  constexpr std::string_view kFullWidthBlank = "　";
  // Strips half-width and full-width blanks one at a time; a name made of nothing else ends up
  // empty and is treated as the spare row.
  while (name.starts_with(' ') || name.starts_with(kFullWidthBlank))
    name.remove_prefix(name.starts_with(' ') ? 1 : kFullWidthBlank.size());
  return name.empty();
}

constexpr std::size_t kBloodTypeDetailedRow = 20;  // 本人血液型, counted from 1

Section detailedSection(const Reading& s) {
  const auto column2 = detailedGridColumn(s, PairSide::First);
  const auto column3 = detailedGridColumn(s, PairSide::Second);
  Table table{{std::string(texts::kItemHeading), displayName(s.person1), displayName(s.person2)}, {}};
  for (std::size_t i = 0; i < texts::kDetailedRowNames.size(); ++i) {
    // A skipped row still advances i, so the column index stays aligned with kDetailedRowNames.
    if (isBlankRowName(texts::kDetailedRowNames[i])) continue;
    Row cells = row(texts::kDetailedRowNames[i], cellText(column2[i]), cellText(column3[i]));
    // Only row 20 (index 19) holds blood types, which the grid gives as window captions and the
    // report rewrites in its own letters; the name cell at index 0 is left alone.
    if (i + 1 == kBloodTypeDetailedRow)
      for (std::size_t c = 1; c < cells.size(); ++c) cells[c] = bloodTypeLetters(cells[c]);
    table.rows.push_back(std::move(cells));
  }
  return {std::string(captions::kDetailedTitle), {std::move(table)}};
}

// The text window's texts under headings naming the persons (the window's own headings are
// marked up for the window).
Section textSection(const Reading& s) {
  // Uses only the bodies of the texts, with plain headings built here in place of the window's
  // marked-up ones.
  return {std::string(captions::kTextCaption),
          {Subheading{feelingHeading(s.person1, s.person2)}, Paragraph{s.feeling12.body},
           Subheading{feelingHeading(s.person2, s.person1)}, Paragraph{s.feeling21.body}}};
}

// The wavelength as words: the grid's marks (同波長◎, 別___*) are the window's.
std::string wavelengthText(const std::string& mark) {
  // Only the two exact marks are reworded; any other wavelength text prints as the grid gives it.
  if (mark == texts::kSameWavelength) return std::string(texts::kSameWavelengthText);
  if (mark == texts::kOtherWavelength) return std::string(texts::kOtherWavelengthText);
  return mark;
}

constexpr std::size_t kWavelengthRow = 10;  // 波長, counted from 1

Section compatibilitySection(const Reading& s) {
  const auto values = compatibilityGridColumn(s);
  Table table{{std::string(texts::kItemHeading), std::string(texts::kValueHeading)}, {}};
  for (std::size_t i = 0; i < texts::kCompatibilityRowNames.size(); ++i) {
    const std::string value = cellText(values[i]);
    table.rows.push_back(
        {std::string(texts::kCompatibilityRowNames[i]), i + 1 == kWavelengthRow ? wavelengthText(value) : value});
  }
  return {std::string(captions::kCompatibility),
          {std::move(table), Subheading{std::string(captions::kProseHeading)}, Paragraph{s.compatibility.whole()}}};
}

}  // namespace

Report buildReport(const Reading& state, CalendarDate readingDate) {
  Report r;
  r.title = texts::kReportTitle;
  r.pairNames = pairNames(state);
  r.footer = std::string(texts::kReadingDateLabel) + dateText(readingDate.year, readingDate.month, readingDate.day);
  // The PDF metadata title joins the report title and the names with a space.
  r.documentTitle = r.title + " " + r.pairNames;
  // The sections go in the report's reading order, which is the order a renderer lays them out in.
  r.sections.push_back(personsSection(state));
  r.sections.push_back(summarySection(state));
  r.sections.push_back(detailedSection(state));
  r.sections.push_back(textSection(state));
  r.sections.push_back(compatibilitySection(state));
  return r;
}

std::string reportFileName(const Reading& state, CalendarDate d) {
  char date[32];
  // The year is padded to four digits and the month and day to two, so 2026, 12 and 3 give
  // "2026-12-03".
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
  // The whole name, extension included, passes through fileNameSafe.
  return fileNameSafe(std::string(texts::kReportTitle) + " " + pairNames(state) + " " + date + ".pdf");
}

std::string pageLabel(int page, int pageCount) {
  // Page 2 of 5 gives "2", then kPageOf, then "5".
  return std::to_string(page) + std::string(texts::kPageOf) + std::to_string(pageCount);
}

}  // namespace tavi::report
