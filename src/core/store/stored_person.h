#pragma once
// The values one store row is written with, under the table's column names.
// The row number `Num` is not among them: an append gives it (see DBase).
#include <cstdint>
#include <string>

namespace tavi {

struct StoredPerson {
  std::string A70AD;  // surname, 20 characters, blank-padded
  std::string A75D;   // given name, 20 characters, blank-padded
  double A2P = 0;     // birth year, Western calendar
  double A3P = 0;     // birth month
  double A4P = 0;     // birth day
  double A5P = 0;     // birth hour
  double A20P = 0;    // birth minute
  std::string A98;    // blood type code as decimal text, "1" to "4"
  double A97 = 0;     // looks
  std::string AS74D;  // birthplace, 20 characters, blank-padded
  int16_t AA10 = 0;   // work success
  int16_t AA9 = 0;    // eldest child
  int16_t AS1D = 0;   // sex
  std::string A71FD;  // branchDay
  int16_t A71A2 = 0;  // branchHour
  int16_t A71A3 = 0;  // branchMinute
  double A2XP = 0;    // day value of the birth
  std::string A71AD;  // syuCode
  std::string A78AD;  // seiNumber as corrected
  std::string A3FD;   // touyouCode
  std::string A73AD;  // seikuu1
  std::string A73BD;  // seikuu2
  std::string A1HD;   // a1h
  std::string A1AD;   // a1a
  std::string A1BD;   // a1b
  std::string A1DD;   // a1d
  std::string A90AD;  // a90a
  std::string A2ED;   // yoA
  std::string A2FD;   // yoB
  std::string A2GD;   // yoC
  int16_t AA8 = 0;    // code of the first character of seyouCode

  bool operator==(const StoredPerson&) const = default;
};

}  // namespace tavi
