#include <gtest/gtest.h>

#include "tools/yeardata/calendar/civil_date.h"
#include "tools/yeardata/calendar/day_record_builder.h"

namespace tavi::yeardata {
namespace {

DayRecord recordOf(CivilDate date) {
  Almanac almanac(date.year, date.year, 1);
  Ephemeris ephemeris;
  return DayRecordBuilder(almanac, ephemeris).build(dayNumber(date));
}

TEST(DayRecordBuilder, January8Of1962) {
  DayRecord r = recordOf({1962, 1, 8});
  EXPECT_EQ(r.year, 1962);
  EXPECT_EQ(r.month, 1);
  EXPECT_EQ(r.day, 8);
  EXPECT_EQ(r.touyouCode, "D");
  EXPECT_EQ(r.a1h, "丙午");
  EXPECT_EQ(r.a1d, "1961年12月3日");
  EXPECT_EQ(r.syuCode, "Z5");
  EXPECT_EQ(r.text3b, "室");
  EXPECT_EQ(r.int9, 3);
  EXPECT_EQ(r.int17, 12);
  EXPECT_EQ(r.int18[0], 1961);
  // The 12th month began with the new moon of 6 January.
  EXPECT_EQ(r.branchDay, "6");
  EXPECT_EQ(r.seiNumber, "1");
  EXPECT_EQ(r.seyouCode, "山羊座");
  EXPECT_EQ(r.seikuu1 + r.seikuu2, "寅卯");
}

TEST(DayRecordBuilder, January1Of2000) {
  DayRecord r = recordOf({2000, 1, 1});
  EXPECT_EQ(r.touyouCode, "F");
  EXPECT_EQ(r.int7, 55);
  EXPECT_EQ(r.a1a, "己卯");  // the year of 1999, until 立春
  EXPECT_EQ(r.a1b, "丙子");  // until 小寒
  EXPECT_EQ(r.a1h, "戊午");
  EXPECT_EQ(r.a1d, "1999年11月25日");
  EXPECT_EQ(r.yoA, "土");
  EXPECT_EQ(r.int18[2], 1);
  EXPECT_EQ(r.int18[3], 6);
  EXPECT_EQ(r.hourText[0][0], "壬子");
  EXPECT_EQ(r.hourText[23][0], "甲子");
  EXPECT_NEAR(r.realGrid[0][0], 279.48, 0.01);
  EXPECT_NEAR(r.realGrid[0][3], 63.8, 0.1);  // Delta T in seconds
  for (int h = 1; h < 4; ++h)
    for (float value : r.realGrid[h]) EXPECT_EQ(value, 0.0f);
}

TEST(DayRecordBuilder, TheSignChangeOfTheMonth) {
  // The Sun entered Aquarius (sign 2) at 大寒, 2025-01-20 05:00 JST.
  DayRecord before = recordOf({2025, 1, 19});
  DayRecord change = recordOf({2025, 1, 20});
  DayRecord after = recordOf({2025, 1, 21});
  for (const DayRecord* r : {&before, &change, &after}) {
    EXPECT_EQ(r->seiChangeDay, 20);
    EXPECT_EQ(r->seiChangeHour, 5);
    EXPECT_EQ(r->seiChangeMinute, 0);
  }
  EXPECT_EQ(before.seiNumber, "1");
  EXPECT_EQ(change.seiNumber, "1");
  EXPECT_EQ(after.seiNumber, "2");
  EXPECT_EQ(change.hourText[5][1], "1");  // a birth at the change minute keeps the old sign
  EXPECT_EQ(change.hourText[6][1], "2");
  EXPECT_EQ(change.a90a, "大寒");
  EXPECT_EQ(before.a90a, "");
}

}  // namespace
}  // namespace tavi::yeardata
