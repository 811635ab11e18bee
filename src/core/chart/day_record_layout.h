#pragma once
// The layout of a day record in a year data file, written down once: forEachItem
// walks the 160 items in file order, so the position of an item is its place in
// the walk and its kind is given with it.
#include <cstdint>
#include <initializer_list>

#include "core/chart/day_record.h"

namespace tavi {

enum class ItemKind : uint8_t {
  Text,     // any text
  Sign,     // a text that must be a sign number "1" to "12"
  Integer,  // a 16-bit integer
  Real,     // a 32-bit real
};

// Calls visit(kind, field) for every item of a record in file order, G1 to G18;
// the field is the record's std::string, int16_t or float (const for a const record).
template <typename Record, typename Visit>
void forEachItem(Record& r, Visit&& visit) {
  using enum ItemKind;
  for (auto* v : {&r.year, &r.month, &r.day}) visit(Integer, *v);
  for (auto* s : {&r.a1a, &r.a1b, &r.a1h, &r.a1d, &r.a90a, &r.text3b, &r.text3c, &r.text3d}) visit(Text, *s);
  for (auto& block : r.hourText)
    for (auto& s : block) visit(Text, s);
  for (auto* s : {&r.text5a, &r.text5b, &r.text5c}) visit(Text, *s);
  visit(Sign, r.seiNumber);
  for (auto* v : {&r.seiChangeDay, &r.seiChangeHour, &r.seiChangeMinute}) visit(Integer, *v);
  visit(Text, r.touyouCode);
  visit(Integer, r.int7);
  visit(Text, r.syuCode);
  visit(Text, r.branchDay);
  visit(Integer, r.branchHour);
  visit(Integer, r.branchMinute);
  visit(Text, r.text9);
  visit(Integer, r.int9);
  visit(Real, r.real9);
  for (auto* s : {&r.seikuu1, &r.seikuu2, &r.seyouCode}) visit(Text, *s);
  for (auto& row : r.realGrid)
    for (auto& v : row) visit(Real, v);
  for (auto* s : {&r.text15a, &r.text15b, &r.text15c, &r.yoA, &r.yoB, &r.yoC, &r.text17a, &r.text17b, &r.text17c})
    visit(Text, *s);
  visit(Integer, r.int17);
  for (auto& v : r.int18) visit(Integer, v);
}

}  // namespace tavi
