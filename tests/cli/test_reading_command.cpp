/*
 * Runs the reading over JSON input in-process against a program folder holding the 1962 year data.
 * It checks a worked example with given charts, charts looked up and corrected for the birth time,
 * and refusals naming person, field and message. It also checks the entry length limits and the
 * JSON Lines mode with its nesting limit. runReading turns one input object into a ReadingResult,
 * while runReadingCommand reads a stream and writes one answer per line, or one answer for a
 * single object.
 */
#include "cli/reading_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/json_input.h"
#include "program_folder.h"
#include "year_data_fixture.h"

namespace tavi::cli {
namespace {

// Builds a person as the input JSON expects, giving some fields as strings and some as numbers,
// with the birth time fixed at 15:31.
Json person(const char* era, int year, int month, int day, int sex) {
  return {{"surname", "山田"},      {"givenName", "太郎"}, {"era", era},     {"year", std::to_string(year)},
          {"month", month},         {"day", day},          {"hour", "15"},   {"minute", "31"},
          {"birthplace", "埼玉県"}, {"sex", sex},          {"bloodType", 2}, {"eldestChild", 2},
          {"workSuccess", 3},       {"looks", 4}};
}

class ReadingCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { test::writeYearFile(folder.data(), 1962, test::wholeYear(1962)); }
  // Each run looks the year data up again from the program folder, so the charts come from the
  // 1962 file that SetUp wrote.
  ReadingResult run(const Json& input) { return runReading(input, currentYearDataFolder(singleFolder(folder.str()))); }
  test::ProgramFolder folder;
};

TEST_F(ReadingCommandTest, GivenChartsGiveTheWorkedExample) {
  // Only 1962 has a year file, so these persons born in 1900 are read from the charts given with
  // them.
  Json p1 = person("西暦", 1900, 1, 1, 1), p2 = person("西暦", 1900, 1, 1, 2);
  p1["looks"] = 3;
  p1["chart"] = {{"seiNumber", "4"}, {"touyouCode", "F"}, {"syuCode", "X2"}};
  p2["chart"] = {{"seiNumber", "7"}, {"touyouCode", "E"}, {"syuCode", "X8"}};
  p2["bloodType"] = "4";
  // experienced2 given as the number 2 reads as true, and "0" reads as false.
  ReadingResult r = run({{"person1", p1}, {"person2", p2}, {"experienced1", "0"}, {"experienced2", 2}});
  ASSERT_FALSE(r.refused) << r.output.dump();
  const Json& out = r.output;
  EXPECT_EQ(out["scores12"]["likingTotal"], 212);
  EXPECT_EQ(out["scores12"]["personalityScore"], 122);
  EXPECT_EQ(out["experienced1"], false);
  EXPECT_EQ(out["experienced2"], true);
  EXPECT_EQ(out["scores21"]["valuesScore"], 65);
  // The surname comes back padded with blanks to 20 characters, 2 plus 18, the same width the
  // birthplace case below reads back as 3 plus 17.
  EXPECT_EQ(out["person1"]["surname"], "山田" + std::string(18, ' '));
  EXPECT_EQ(out["person1"]["birthYear"], 1900);
  EXPECT_EQ(out["chart1"]["seiNumber"], "4");
  EXPECT_EQ(out["likingText1"], "相手をとても好きです");
  EXPECT_EQ(out["picture1"], "rigaBigMouth");
  EXPECT_EQ(out["picture2"], "rakoBigMouth");
  EXPECT_EQ(out["phrases1"]["looks"], "容姿は気に入ってます");
  // The compatibility total is checked as the sum of its four parts rather than against a fixed
  // number.
  EXPECT_EQ(out["compat"]["compatTotal"],
            out["compat"]["bloodCompat"].get<int>() + out["compat"]["relianceRelation"].get<int>() +
                out["compat"]["valuesCompat"].get<int>() + out["compat"]["initiativeRelation"].get<int>());
  for (const char* key : {"textP1", "textP2", "textP3", "textP4", "compatText"})
    EXPECT_FALSE(out[key].get<std::string>().empty()) << key;
  // textP3 must begin with the marker *[ followed by the surname.
  EXPECT_EQ(out["textP3"].get<std::string>().rfind("*[山田", 0), 0u);
}

TEST_F(ReadingCommandTest, ChartsComeFromTheYearDataCorrectedForTheTime) {
  // 昭和37年3月20日 15:31 is after the fixture's change at 15:30: sign 3 becomes 4.
  ReadingResult r = run({{"person1", person("昭和", 37, 3, 20, 1)}, {"person2", person("西暦", 1962, 3, 19, 2)}});
  ASSERT_FALSE(r.refused) << r.output.dump();
  EXPECT_EQ(r.output["chart1"]["seiNumber"], "4");
  // The person born the day before keeps sign 3 from that day's record.
  EXPECT_EQ(r.output["chart2"]["seiNumber"], "3");
  EXPECT_EQ(r.output["chart1"]["touyouCode"], test::sampleDayRecord(1962, 3, 20).touyouCode);
  EXPECT_EQ(r.output["chart2"]["branchHour"], test::sampleDayRecord(1962, 3, 19).branchHour);
  EXPECT_EQ(r.output["experienced1"], false);  // a missing answer counts as "0"
}

TEST_F(ReadingCommandTest, RefusalsNamePersonFieldAndMessage) {
  struct Case {
    Json p1, p2;
    Json error;
  } cases[] = {
      {person("昭和", 37, 13, 1, 1),
       person("昭和", 37, 1, 1, 2),
       {{"person", 1}, {"field", "month"}, {"message", "データが不正です"}}},
      {person("昭和", 37, 1, 1, 1),
       person("昭和", 37, 1, 1, 9),
       {{"person", 2}, {"field", "sex"}, {"message", "データが不正です"}}},
      {person("昭和", 37, 1, 1, 1),
       person("西暦", 2100, 1, 1, 2),
       {{"person", 2},
        {"field", "year"},
        {"message",
         "生年は西暦2100年になります。鑑定できるのは西暦1800年から2099年までに生まれた人です。"
         "年号と生年を確かめてください。"}}},
  };
  // Each case holds one bad field. The whole output is then only the error object, naming person 1
  // or 2 and the field.
  for (const Case& c : cases) {
    ReadingResult r = run({{"person1", c.p1}, {"person2", c.p2}});
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.output, Json({{"error", c.error}})) << r.output.dump();
  }
  Json noNumber = person("昭和", 37, 1, 1, 1);
  // An empty hour is not a number, so it gets the message about typing half-width digits, not the
  // invalid-data one.
  noNumber["hour"] = "";
  ReadingResult r = run({{"person1", noNumber}, {"person2", person("昭和", 37, 1, 1, 2)}});
  EXPECT_EQ(r.output["error"]["field"], "hour");
  EXPECT_EQ(r.output["error"]["message"],
            "データが正しく入力されてません。半角、数字、文字の区別をして入力してください。");

  // April 31 passes the month and day ranges but not the calendar. The message names the date in
  // Western years, 1962年4月31日, though it was given as 昭和37.
  r = run({{"person1", person("昭和", 37, 4, 31, 1)}, {"person2", person("昭和", 37, 1, 1, 2)}});
  EXPECT_TRUE(r.refused);
  EXPECT_EQ(r.output["error"]["field"], "day");
  EXPECT_NE(r.output["error"]["message"].get<std::string>().find("1962年4月31日"), std::string::npos);
}

TEST_F(ReadingCommandTest, GivenChartCodesOutsideTheirTablesAreRefused) {
  struct Case {
    Json chart;
    const char* field;  // nullptr: accepted
  } cases[] = {
      {{{"seiNumber", "12"}, {"touyouCode", "K"}, {"syuCode", "Z9"}}, nullptr},
      {{{"seiNumber", 1}, {"touyouCode", "A"}, {"syuCode", "X1"}}, nullptr},
      {{{"seiNumber", "13"}, {"touyouCode", "Z"}, {"syuCode", "Q0"}}, "chart.seiNumber"},
      {{{"seiNumber", "04"}, {"touyouCode", "A"}, {"syuCode", "X1"}}, "chart.seiNumber"},
      {{{"seiNumber", "0"}, {"touyouCode", "A"}, {"syuCode", "X1"}}, "chart.seiNumber"},
      {{{"seiNumber", "4"}, {"touyouCode", "L"}, {"syuCode", "X1"}}, "chart.touyouCode"},
      {{{"seiNumber", "4"}, {"touyouCode", "a"}, {"syuCode", "X1"}}, "chart.touyouCode"},
      {{{"seiNumber", "4"}, {"touyouCode", "AB"}, {"syuCode", "X1"}}, "chart.touyouCode"},
      {{{"seiNumber", "4"}, {"touyouCode", "F"}, {"syuCode", "X0"}}, "chart.syuCode"},
      {{{"seiNumber", "4"}, {"touyouCode", "F"}, {"syuCode", "x1"}}, "chart.syuCode"},
      {{{"seiNumber", "4"}, {"touyouCode", "F"}, {"syuCode", "Z10"}}, "chart.syuCode"},
      {{{"seiNumber", "4"}, {"touyouCode", "F"}}, "chart.syuCode"},
      {"X2", "chart.seiNumber"},
  };
  // Sign numbers 1 to 12 are accepted as text without a leading zero or as a number. Touyou codes
  // are one capital from A to K, and syu codes a capital followed by one digit from 1 to 9. Fields
  // are checked in that order, so a chart that is not an object is refused at seiNumber.
  for (const Case& c : cases) {
    Json p2 = person("昭和", 37, 1, 1, 2);
    p2["chart"] = c.chart;
    ReadingResult r = run({{"person1", person("昭和", 37, 1, 1, 1)}, {"person2", p2}});
    if (!c.field) {
      EXPECT_FALSE(r.refused) << r.output.dump();
      continue;
    }
    EXPECT_EQ(r.output, Json({{"error", {{"person", 2}, {"field", c.field}, {"message", "データが不正です"}}}}))
        << c.chart.dump();
  }
}

TEST_F(ReadingCommandTest, TextsLongerThanTheirEntryFieldTakesAreRefused) {
  struct Case {
    const char* field;
    std::string text;
    bool accepted;
  } cases[] = {
      {"surname", "山田太郎花", true},  // the fifth full-width character typed at 8 bytes
      {"surname", "山田太郎花子", false},
      {"givenName", "abcdefghi", true},
      {"givenName", "abcdefghij", false},  // the tenth typed at 9 bytes
      {"givenName", "abcdefgh山", true},
      {"givenName", "abcdefghi山", false},
      {"birthplace", "ｱｲｳｴｵｶｷｸｹ", true},  // half-width kana are one byte
      {"birthplace", "ｱｲｳｴｵｶｷｸｹｺ", false},
      {"birthplace", "埼玉県" + std::string(17, ' '), true},  // the stored text read back
      {"birthplace", "a b c d e f", false},                   // eleven characters
      {"surname", "abcdefgh X", false},                       // a blank passes at 8 bytes, then the field is full
  };
  // A full-width character can still be typed at the eighth byte but a half-width one only up to
  // the ninth, so abcdefgh山 fits while abcdefghij does not. Half-width kana count as one byte.
  // Interior blanks count, while the stored birthplace with trailing blanks is accepted.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.text);
    Json p1 = person("昭和", 37, 1, 8, 1);
    p1[c.field] = c.text;
    ReadingResult r = run({{"person1", p1}, {"person2", person("昭和", 37, 9, 28, 2)}});
    EXPECT_EQ(r.refused, !c.accepted) << r.output.dump();
    if (c.accepted) continue;
    EXPECT_EQ(r.output, Json({{"error",
                               {{"person", 1},
                                {"field", c.field},
                                {"message", "長すぎて入力欄に入りません。全角なら5文字、半角なら9文字までです。"}}}}));
  }
}

TEST_F(ReadingCommandTest, InputNestedBeyondTheFormatIsRefusedAsNoJson) {
  // nested(3) is [[[]]]: the given number of brackets opened, then closed.
  auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  Json p1 = person("昭和", 37, 1, 8, 1), p2 = person("昭和", 37, 9, 28, 2);
  // The input with its last value put in as raw text: {"person1": ..., "person2": ..., key: value}.
  auto withRaw = [&](Json persons, const std::string& key, const std::string& value) {
    // Drops the closing brace of the dumped object and appends the key and raw value, so the
    // value's text reaches the parser exactly as written.
    std::string text = persons.dump();
    text.pop_back();
    return text + "," + Json(key).dump() + ":" + value + "}";
  };
  Json noSurname = p1;
  noSurname.erase("surname");
  // The input object itself is one level, so a value nested kMaxInputNesting - 1 deep stays within
  // the limit and is answered. kMaxInputNesting levels, or 100000 even inside person1's surname,
  // is refused as unreadable JSON.
  const std::string lines[] = {
      withRaw({{"person1", p1}, {"person2", p2}}, "note", nested(kMaxInputNesting - 1)),  // the input is a level
      withRaw({{"person1", p1}, {"person2", p2}}, "note", nested(kMaxInputNesting)),
      withRaw({{"person1", p1}, {"person2", p2}}, "note", nested(100000)),
      "{\"person2\":" + p2.dump() + ",\"person1\":" + withRaw(noSurname, "surname", nested(100000)) + "}",
  };
  std::string input;
  for (const std::string& line : lines) input += line + "\n";
  std::istringstream in(input);
  std::ostringstream out;
  // A refused line makes the status 2, yet each of the four lines is still answered.
  EXPECT_EQ(runReadingCommand(in, out, singleFolder(folder.str()), true), 2);
  std::istringstream results(out.str());
  std::vector<Json> answers;
  for (std::string line; std::getline(results, line);) answers.push_back(Json::parse(line));
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_TRUE(answers[0].contains("scores12")) << answers[0].dump();
  for (std::size_t i = 1; i < answers.size(); ++i)
    EXPECT_EQ(answers[i], Json({{"error", {{"message", "入力をJSONとして読めません。"}}}})) << i;
}

TEST_F(ReadingCommandTest, JsonLinesAnswerEachLineInOrder) {
  Json good = {{"person1", person("昭和", 37, 1, 8, 1)}, {"person2", person("昭和", 37, 9, 28, 2)}};
  // The blank line gets no answer, so three lines with text give three answers in order, and the
  // unreadable one in the middle does not stop the third.
  std::istringstream in(good.dump() + "\n\nnot json\n" + good.dump() + "\n");
  std::ostringstream out;
  EXPECT_EQ(runReadingCommand(in, out, singleFolder(folder.str()), true), 2);
  std::istringstream lines(out.str());
  std::vector<Json> results;
  for (std::string line; std::getline(lines, line);) results.push_back(Json::parse(line));
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[0].contains("scores12"));
  EXPECT_TRUE(results[1].contains("error"));
  EXPECT_EQ(results[2], results[0]);

  // Without JSON Lines, a single object pretty-printed over several lines is read whole, returns
  // status 0 and gives the same answer.
  std::istringstream single(good.dump(2));
  std::ostringstream singleOut;
  EXPECT_EQ(runReadingCommand(single, singleOut, singleFolder(folder.str()), false), 0);
  EXPECT_EQ(Json::parse(singleOut.str()), results[0]);
}

}  // namespace
}  // namespace tavi::cli
