#pragma once
// One day of a year data file: 160 items in file order.
#include <array>
#include <cstdint>
#include <string>

namespace tavi {

inline constexpr int kDayRecordItemCount = 160;

struct DayRecord {
  // G1
  int16_t year = 0;
  int16_t month = 0;
  int16_t day = 0;
  // G2, G3
  std::string a1a, a1b, a1h, a1d;
  std::string a90a;
  std::string text3b, text3c, text3d;
  // G4: 24 hour blocks of four items, hourText[h][k] for h = 0..23, k = 0..3
  std::array<std::array<std::string, 4>, 24> hourText;
  // G5
  std::string text5a, text5b, text5c;
  // G6: sign at the start of the day and the moment of its change
  std::string seiNumber;
  int16_t seiChangeDay = 0;
  int16_t seiChangeHour = 0;
  int16_t seiChangeMinute = 0;
  // G7
  std::string touyouCode;
  int16_t int7 = 0;
  std::string syuCode;
  // G8: 分岐日, 分岐時, 分岐分
  std::string branchDay;
  int16_t branchHour = 0;
  int16_t branchMinute = 0;
  // G9
  std::string text9;
  int16_t int9 = 0;
  float real9 = 0;
  // G10
  std::string seikuu1, seikuu2, seyouCode;
  // G11 to G14: realGrid[r][c] for r, c = 0..3
  std::array<std::array<float, 4>, 4> realGrid{};
  // G15
  std::string text15a, text15b, text15c;
  // G16
  std::string yoA, yoB, yoC;
  // G17
  std::string text17a, text17b, text17c;
  int16_t int17 = 0;
  // G18
  std::array<int16_t, 8> int18{};

  bool operator==(const DayRecord&) const = default;
};

// A person's chart: the day record of the birth date with seiNumber corrected
// for the birth time.
using ChartRecord = DayRecord;

}  // namespace tavi
