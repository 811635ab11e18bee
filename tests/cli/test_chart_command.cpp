/*
 * Runs `tavi-cli chart` in-process against a program folder that holds settings and one 1962 year
 * file. It checks the printed JSON fields, the sign change for a later birth time, and refusals
 * that match the entry windows. Each run parses standard output as JSON unless the status is 1. A
 * missing settings file comes out as a thrown MissingSettingsFile, not as a status.
 */
#include "cli/chart_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/json.h"
#include "program_folder.h"
#include "year_data_fixture.h"

namespace tavi::cli {
namespace {

int run(std::vector<std::string> args, Json& out) {
  Arguments arguments(std::move(args));
  std::ostringstream text, err;
  int code = runChartCommand(arguments, text, err);
  // Status 1, which the call missing --day below gives, is not parsed as JSON. Statuses 0 and 2
  // both print JSON, the latter an error object.
  out = code == 1 ? Json() : Json::parse(text.str());
  return code;
}

TEST(ChartCommand, PrintsEveryFieldWithTheSignCorrected) {
  test::ProgramFolder folder;
  folder.writeSettings("0", "\\Tavi.db");
  test::writeYearFile(folder.data(), 1962, test::wholeYear(1962));
  Json out;
  ASSERT_EQ(run({"--year", "1962", "--month", "3", "--day", "20", "--program-folder", folder.str()}, out), 0);
  EXPECT_EQ(out["seiNumber"], "3");
  EXPECT_EQ(out["hourText"][23][3], "h24k4");
  EXPECT_EQ(out["realGrid"][0][1], 0.25);
  EXPECT_EQ(out["seyouCode"], "山羊座");
  EXPECT_EQ(out["int18"][7], 7);
  ASSERT_EQ(run({"--year", "1962", "--month", "3", "--day", "20", "--hour", "15", "--minute", "31", "--program-folder",
                 folder.str()},
                out),
            0);
  // The same day at 15:31 gives sign 4 instead of 3, because the birth time is applied to the
  // day's record from the year file.
  EXPECT_EQ(out["seiNumber"], "4");

  // A year outside what can be read is refused with status 2, and the error message names the
  // year.
  EXPECT_EQ(run({"--year", "1799", "--month", "1", "--day", "1", "--program-folder", folder.str()}, out), 2);
  EXPECT_TRUE(out["error"]["message"].get<std::string>().starts_with("生年は西暦1799年になります"));
  EXPECT_EQ(run({"--year", "1962", "--month", "1"}, out), 1);
}

TEST(ChartCommand, RefusesWhatTheEntryWindowsRefuse) {
  test::ProgramFolder folder;
  folder.writeSettings("0", "\\Tavi.db");
  test::writeYearFile(folder.data(), 1962, test::wholeYear(1962));
  struct Case {
    std::vector<std::string> time;
    std::string field, message;
  } cases[] = {
      {{"--hour", "99", "--minute", "-7"}, "hour", "データが不正です"},
      {{"--hour", "12", "--minute", "61"}, "minute", "データが不正です"},
      {{"--hour", "x"}, "hour", "データが正しく入力されてません。半角、数字、文字の区別をして入力してください。"},
      {{"--hour", "40000"}, "hour", "データが正しく入力されてません。半角、数字、文字の区別をして入力してください。"},
  };
  // Each case adds only time options to an otherwise valid date, so the named field alone causes
  // the status 2 refusal.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--year", "1962", "--month", "3", "--day", "20", "--program-folder", folder.str()};
    args.insert(args.end(), c.time.begin(), c.time.end());
    Json out;
    EXPECT_EQ(run(args, out), 2) << c.field;
    EXPECT_EQ(out["error"]["field"], c.field);
    EXPECT_EQ(out["error"]["message"], c.message);
  }
  Json out;
  EXPECT_EQ(run({"--year", "1962", "--month", "13", "--day", "1", "--program-folder", folder.str()}, out), 2);
  EXPECT_EQ(out["error"]["field"], "month");
}

TEST(ChartCommand, AProgramFolderWithoutSettingsIsSaidToLackThem) {
  test::ProgramFolder folder;
  test::writeYearFile(folder.data(), 1962, test::wholeYear(1962));
  Json out;
  // The missing Tavi.ini is thrown rather than returned, so the test fails if run comes back
  // normally.
  try {
    run({"--year", "1962", "--month", "3", "--day", "20", "--program-folder", folder.str()}, out);
    ADD_FAILURE() << "no Tavi.ini went unnoticed";
  } catch (const MissingSettingsFile& e) {
    EXPECT_EQ(std::string(e.what()),
              "フォルダ「" + folder.str() + "」に設定ファイル「Tavi.ini」がありません。フォルダを確かめてください。");
  }
}

}  // namespace
}  // namespace tavi::cli
