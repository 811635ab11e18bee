#pragma once
// Writes small year data files for the tests that look charts up.
#include <string>
#include <utility>
#include <vector>

namespace tavi::testing {

// Writes "<programFolder>/Data/D<year>.BA" with one record per (month, day), all
// with the same chart values: a1a "1A", a1b "1B", a1h "1H", a1d empty, a90a "9A",
// sign "3" changing on the 20th at 15:30, touyouCode "D", syuCode "Z5", branch
// "8" 4:05, seikuu "子" and empty, seyouCode "牡羊", yo "甲", empty, "C".
void writeYearDataFile(const std::string& programFolder, int year, const std::vector<std::pair<int, int>>& days);

}  // namespace tavi::testing
