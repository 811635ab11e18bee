#pragma once
// The 44 initials a surname is filed under: the kana of the initial window, laid out
// as the five-column kana chart, with the romaji codes that name the store's tables.
#include <array>
#include <string_view>

namespace tavi {

struct Initial {
  int optionNumber;  // the option button's number (37 and 39 are not used)
  std::string_view kana;
  std::string_view code;  // upper-case Kunrei-shiki: "SI", "TI", "TU", "HU"
  int row;                // 0 (あ) to 9 (わ)
  int column;             // 0 to 4
};

inline constexpr std::array<Initial, 44> kInitials = {{
    {1, "あ", "A", 0, 0},   {2, "い", "I", 0, 1},   {3, "う", "U", 0, 2},   {4, "え", "E", 0, 3},
    {5, "お", "O", 0, 4},   {6, "か", "KA", 1, 0},  {7, "き", "KI", 1, 1},  {8, "く", "KU", 1, 2},
    {9, "け", "KE", 1, 3},  {10, "こ", "KO", 1, 4}, {11, "さ", "SA", 2, 0}, {12, "し", "SI", 2, 1},
    {13, "す", "SU", 2, 2}, {14, "せ", "SE", 2, 3}, {15, "そ", "SO", 2, 4}, {16, "た", "TA", 3, 0},
    {17, "ち", "TI", 3, 1}, {18, "つ", "TU", 3, 2}, {19, "て", "TE", 3, 3}, {20, "と", "TO", 3, 4},
    {21, "な", "NA", 4, 0}, {22, "に", "NI", 4, 1}, {23, "ぬ", "NU", 4, 2}, {24, "ね", "NE", 4, 3},
    {25, "の", "NO", 4, 4}, {26, "は", "HA", 5, 0}, {27, "ひ", "HI", 5, 1}, {28, "ふ", "HU", 5, 2},
    {29, "へ", "HE", 5, 3}, {30, "ほ", "HO", 5, 4}, {31, "ま", "MA", 6, 0}, {32, "み", "MI", 6, 1},
    {33, "む", "MU", 6, 2}, {34, "め", "ME", 6, 3}, {35, "も", "MO", 6, 4}, {36, "や", "YA", 7, 0},
    {38, "ゆ", "YU", 7, 2}, {40, "よ", "YO", 7, 4}, {41, "ら", "RA", 8, 0}, {42, "り", "RI", 8, 1},
    {43, "る", "RU", 8, 2}, {44, "れ", "RE", 8, 3}, {45, "ろ", "RO", 8, 4}, {46, "わ", "WA", 9, 0},
}};

// The kana an initial stands for ("KA" → "か"); "WO", which only the data-creation
// window offers, is "を". Empty for a text that is no initial.
constexpr std::string_view kanaOfInitial(std::string_view code) {
  if (code == "WO") return "を";
  for (const Initial& initial : kInitials)
    if (initial.code == code) return initial.kana;
  return {};
}

}  // namespace tavi
