#pragma once
// The texts of the 鑑定書, the report of a whole reading, beyond those it shares with the windows.
#include <array>
#include <string_view>

namespace tavi::texts {

inline constexpr std::string_view kReportTitle = "鑑定書";
inline constexpr std::string_view kReportNameJoin = "・";
inline constexpr std::string_view kNameSeparator = " ";  // between surname and given name
// "山田 太郎 さんが 鈴木 花子 さんに対して感じていること"
inline constexpr std::string_view kFeelingSubject = " さんが ";
inline constexpr std::string_view kFeelingObject = " さんに対して感じていること";
inline constexpr std::string_view kMinusSign = "−";  // of a negative number
inline constexpr std::string_view kReadingDateLabel = "鑑定日：";
inline constexpr std::string_view kPageOf = " / ";

// The persons' entry data
inline constexpr std::string_view kPersonsSection = "お二人のデータ";
inline constexpr std::string_view kItemHeading = "項目";
inline constexpr std::array<std::string_view, 2> kPersonHeadings = {"1人目", "2人目"};
inline constexpr std::string_view kNameRow = "氏名";
inline constexpr std::string_view kBirthDateRow = "生年月日";
inline constexpr std::string_view kWesternBirthDateRow = "生年月日（西暦）";
inline constexpr std::string_view kBirthTimeRow = "生まれた時刻";
inline constexpr std::string_view kBirthplaceRow = "出生地";
inline constexpr std::string_view kBloodTypeRow = "血液型";
inline constexpr std::string_view kSexRow = "性別";
inline constexpr std::string_view kLooksRow = "容姿";
inline constexpr std::string_view kWorkSuccessRow = "仕事の成功度";
inline constexpr std::string_view kEldestRow = "長男又は長女";
inline constexpr std::string_view kExperienceRow = "恋愛経験豊富";
inline constexpr std::string_view kWesternEra = "西暦";
inline constexpr std::string_view kYearUnit = "年";
inline constexpr std::string_view kMonthUnit = "月";
inline constexpr std::string_view kDayUnit = "日";
inline constexpr std::string_view kHourUnit = "時";
inline constexpr std::string_view kMinuteUnit = "分";
inline constexpr std::string_view kBloodTypeUnit = "型";
// Blood types in full-width letters: the body face's Latin O is the digit 0's twin.
inline constexpr std::array<std::string_view, 4> kBloodTypeLetters = {"Ｏ", "Ａ", "ＡＢ", "Ｂ"};
inline constexpr std::string_view kOpenParenthesis = "（";
inline constexpr std::string_view kCloseParenthesis = "）";
// Grades 1 to 5 of looks and work success, as the entry windows explain them
inline constexpr std::array<std::string_view, 5> kGradeNames = {"最悪", "やや悪い", "普通", "やや良", "最良"};

// The summary: the score rows after their phrase rows
inline constexpr std::string_view kScoreSuffix = "の点数";

// The compatibility table, its wavelength told in words
inline constexpr std::string_view kValueHeading = "内容";
inline constexpr std::string_view kSameWavelengthText = "同じ波長";
inline constexpr std::string_view kOtherWavelengthText = "別の波長";

// tavi-cli report
inline constexpr std::string_view kReportNotWritten = "鑑定書を書き込めませんでした: ";

}  // namespace tavi::texts
