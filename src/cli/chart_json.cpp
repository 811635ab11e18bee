/*
 * Turns day records, score sets and compatibility sets into ordered JSON objects. Each object
 * lists its keys in the order written here. Float fields pass through shortestReal, so the JSON
 * shows the decimal the float stands for, not its widened double value.
 */
#include "cli/chart_json.h"

#include <charconv>
#include <string>

namespace tavi::cli {
namespace {

// A 32-bit real as the shortest decimal that reads back the same, so 0.1 prints as 0.1.
double shortestReal(float value) {
  // 32 bytes are ample for the shortest form of any float.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // Example: 0.1f widened to double is 0.100000001490116..., which the JSON would print in full;
  // to_chars writes "0.1", and stod reads that back as the double 0.1.
  return std::stod(std::string(buffer, end));
}

}  // namespace

Json dayRecordJson(const DayRecord& r) {
  // Each hour block becomes its own array element, in the record's order.
  Json hourText = Json::array();
  for (const auto& block : r.hourText) hourText.push_back(block);
  Json realGrid = Json::array();
  // realGrid keeps its rows: an array of arrays, with each value shortened like real9.
  for (const auto& row : r.realGrid) {
    Json values = Json::array();
    for (float v : row) values.push_back(shortestReal(v));
    realGrid.push_back(values);
  }
  // Every element is a pair with a string first, so the braced list becomes an object, and
  // ordered_json keeps the keys in this order.
  return {
      {"year", r.year},
      {"month", r.month},
      {"day", r.day},
      {"a1a", r.a1a},
      {"a1b", r.a1b},
      {"a1h", r.a1h},
      {"a1d", r.a1d},
      {"a90a", r.a90a},
      {"text3b", r.text3b},
      {"text3c", r.text3c},
      {"text3d", r.text3d},
      {"hourText", hourText},
      {"text5a", r.text5a},
      {"text5b", r.text5b},
      {"text5c", r.text5c},
      {"seiNumber", r.seiNumber},
      {"seiChangeDay", r.seiChangeDay},
      {"seiChangeHour", r.seiChangeHour},
      {"seiChangeMinute", r.seiChangeMinute},
      {"touyouCode", r.touyouCode},
      {"int7", r.int7},
      {"syuCode", r.syuCode},
      {"branchDay", r.branchDay},
      {"branchHour", r.branchHour},
      {"branchMinute", r.branchMinute},
      {"text9", r.text9},
      {"int9", r.int9},
      {"real9", shortestReal(r.real9)},
      {"seikuu1", r.seikuu1},
      {"seikuu2", r.seikuu2},
      {"seyouCode", r.seyouCode},
      {"realGrid", realGrid},
      {"text15a", r.text15a},
      {"text15b", r.text15b},
      {"text15c", r.text15c},
      {"yoA", r.yoA},
      {"yoB", r.yoB},
      {"yoC", r.yoC},
      {"text17a", r.text17a},
      {"text17b", r.text17b},
      {"text17c", r.text17c},
      {"int17", r.int17},
      {"int18", r.int18},
  };
}

// Every score is written as it is, with no conversion.
Json scoreSetJson(const ScoreSet& s) {
  return {
      {"bloodScore", s.bloodScore},
      {"cuteScore", s.cuteScore},
      {"relianceScore", s.relianceScore},
      {"sexualScore", s.sexualScore},
      {"conversationScore", s.conversationScore},
      {"valuesScore", s.valuesScore},
      {"initiativeScore", s.initiativeScore},
      {"looksScore", s.looksScore},
      {"likingTotal", s.likingTotal},
      {"personalityScore", s.personalityScore},
      {"seiStep", s.seiStep},
      {"touyouStep", s.touyouStep},
      {"objectLooks", s.objectLooks},
  };
}

// The pairs are laid out two to a line, but the keys still come out left to right, then down.
Json compatibilitySetJson(const CompatibilitySet& c) {
  return {
      {"bloodCompat", c.bloodCompat},         {"relianceRelation", c.relianceRelation},
      {"valuesCompat", c.valuesCompat},       {"initiativeRelation", c.initiativeRelation},
      {"compatTotal", c.compatTotal},         {"syuDistance", c.syuDistance},
      {"wavelengthLabel", c.wavelengthLabel},
  };
}

}  // namespace tavi::cli
