#pragma once
// The texts of the stored-records list: the 32 column headings and the marks
// that stand for codes.
#include <array>
#include <string_view>

namespace tavi::texts {

inline constexpr std::array<std::string_view, 32> kListColumnHeadings = {
    "姓",   "名",   "生年",   "生月",   "生日",   "生時", "生分", "血液", "容姿", "出身", "仕事",
    "長男", "性別", "分岐日", "分岐時", "分岐分", "Yuri", "Syu",  "Sei",  "Tou",  "ku1",  "Ku2",
    "A",    "B",    "C",      "D",      "E",      "Yoa",  "Yob",  "Yoc",  "Seyo", "Num"};

// The heading of the initial (the table) before the columns of a search's results.
inline constexpr std::string_view kInitialHeading = "頭文字";

inline constexpr std::string_view kEldestMark = "長";
inline constexpr std::string_view kNotEldestMark = "次";
inline constexpr std::string_view kMaleMark = "男";
inline constexpr std::string_view kFemaleMark = "女";

}  // namespace tavi::texts
