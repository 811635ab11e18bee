#pragma once
// The Japanese names the year data files carry, in UTF-8 (the files hold them in CP932).
namespace tavi::yeardata {

inline constexpr const char* kStemNames[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};

inline constexpr const char* kBranchNames[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                                 "午", "未", "申", "酉", "戌", "亥"};

// By term index (the Sun's longitude / 15), from 春分 (0°).
inline constexpr const char* kSolarTermNames[24] = {"春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑",
                                                    "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬",
                                                    "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄"};

// By sign number - 1, from 山羊座 (Capricorn, 270°).
inline constexpr const char* kSignNames[12] = {"山羊座", "水瓶座", "魚座",   "牡羊座", "牡牛座", "双子座",
                                               "蟹座",   "獅子座", "乙女座", "天秤座", "蠍座",   "射手座"};

// By (lunar month + lunar day) % 6.
inline constexpr const char* kRokuyouNames[6] = {"大安", "赤口", "先勝", "友引", "先負", "仏滅"};

// 十二直, by (day branch - month branch) % 12.
inline constexpr const char* kChokuNames[12] = {"建", "除", "満", "平", "定", "執", "破", "危", "成", "納", "開", "閉"};

// A lunisolar date: "1961年12月3日", "2017年閏5月1日".
inline constexpr const char* kYearMark = "年";
inline constexpr const char* kLeapMonthMark = "閏";
inline constexpr const char* kMonthMark = "月";
inline constexpr const char* kDayMark = "日";

// From Sunday.
inline constexpr const char* kWeekdayNames[7] = {"日", "月", "火", "水", "木", "金", "土"};

// The 27 mansions (二十七宿) from 昴. CP932 lacks 氐, so its reading "てい" stands for it.
inline constexpr const char* kMansionNames[27] = {"昴", "畢", "觜", "参", "井",   "鬼", "柳", "星", "張",
                                                  "翼", "軫", "角", "亢", "てい", "房", "心", "尾", "箕",
                                                  "斗", "女", "虚", "危", "室",   "壁", "奎", "婁", "胃"};

}  // namespace tavi::yeardata
