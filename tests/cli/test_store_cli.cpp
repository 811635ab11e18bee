// `tavi-cli store` run in-process: the streamed listing against the document the
// store's own list gives, input that add refuses, and usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/json.h"
#include "cli/store_command.h"
#include "cli/tab_text.h"
#include "core/store/dbase.h"
#include "program_folder.h"
#include "resources/texts/store_list_texts.h"
#include "store_fixture.h"
#include "year_data_fixture.h"

namespace tavi::cli {
namespace {

// Holds the result of one in-process run: the exit status and everything written to the output and
// error streams.
struct StoreRun {
  int status;
  std::string out, err;
};

// Each test gets a fresh program folder holding an empty store, plus its own DBase opened on that
// same file. Tests seed rows through it and check afterwards what the command left. The command
// under test opens the store itself through --program-folder.
class StoreCliTest : public ::testing::Test {
 protected:
  StoreCliTest() { store.openFile(program.addEmptyStore()); }

  // Runs the command with LANG set to lang, Japanese unless given.
  StoreRun run(std::vector<std::string> args, const std::string& input = "", const std::string& lang = "ja_JP.UTF-8") {
    // The folder option is always appended after the caller's words, so every run targets this
    // fixture's store. Usage cases therefore fail for their own words and not for a missing
    // folder.
    args.insert(args.end(), {"--program-folder", program.str()});
    std::istringstream in(input);
    std::ostringstream out, err;
    // Only LANG gets an answer and every other variable reads as unset, so the language of the
    // messages depends on lang alone.
    Environment env = [lang](std::string_view name) {
      return name == "LANG" ? std::optional<std::string>(lang) : std::nullopt;
    };
    int status = runStoreCommand(args, in, out, err, env);
    return {status, out.str(), err.str()};
  }

  // What the listing printed when it built the whole document first.
  std::string documentOf(std::string_view initial) {
    // Builds the expected JSON listing: one object per row, with keys in kStoreColumnNames order
    // and values taken from the store's own cells. dump(2, ' ', false, replace) indents by two
    // spaces, leaves non-ASCII unescaped, and turns invalid UTF-8 into U+FFFD.
    Json records = Json::array();
    StoredList list = store.DataListSet(initial);
    for (std::size_t r = 0; r < list.size(); ++r) {
      Json object;
      for (std::size_t i = 0; i < kStoreColumnCount; ++i)
        object[std::string(kStoreColumnNames[i])] = std::string(list.cell(r, i));
      records.push_back(std::move(object));
    }
    return records.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  }

  // Builds the expected tab listing: the heading row, then one line per row. Cells are joined by
  // tabs and each is written through appendTabText.
  std::string tableOf(std::string_view initial) {
    std::string table;
    auto line = [&table](const auto& cells) {
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) table += "\t";
        appendTabText(table, cells[i]);
      }
      table += "\n";
    };
    // The heading row is written by the same lambda as the records, so headings are escaped the
    // same way.
    line(texts::kListColumnHeadings);
    StoredList list = store.DataListSet(initial);
    for (std::size_t r = 0; r < list.size(); ++r) line(list[r]);
    return table;
  }

  // A person as add and update read it.
  static std::string personJson(const std::string& era = "昭和", int year = 44, int month = 8) {
    // Year and month are JSON numbers here. 昭和44 with month 8 is August 1969, which matches the
    // year files that the update tests write.
    return R"({"surname": "加藤", "givenName": "一", "era": ")" + era + R"(", "year": )" + std::to_string(year) +
           R"(, "month": )" + std::to_string(month) +
           R"(, "day": 20, "hour": 15, "minute": 45, "birthplace": "埼玉県", "workSuccess": 5, "looks": 1})";
  }

  test::ProgramFolder program;
  DBase store;
};

// KA ends with four rows: two appended normally, one foreign row written by raw SQL, and one
// appended after it. SA stays empty, so an empty listing is compared too.
TEST_F(StoreCliTest, ListingsAreTheDocumentsOfTheWholeListRenumbered) {
  store.appendRecord("KA", test::samplePerson(1));
  store.appendRecord("KA", test::samplePerson(2));
  // Control characters reach the store only through another program: the store refuses them.
  test::rawQuery(program.storePath(),
                 "UPDATE \"KA\" SET A75D = '\"引用\" \\ tab' || char(9) || '改行' || "
                 "char(10, 1, 127) WHERE Num = 2");
  // Another tool's row: a Shift-JIS surname, a blob, no numbers, a wrong Num.
  test::rawQuery(program.storePath(),
                 "INSERT INTO \"KA\" (A70AD, A75D, AA10, Num) VALUES (CAST(X'8E5293632020' AS TEXT), X'FF41E5B1', "
                 "7, 9)");
  // This row is appended after the foreign row with Num 9, so the listing has to renumber past it.
  store.appendRecord("KA", test::samplePerson(4));

  // Both forms of each listing must equal exactly what the store's own list yields.
  for (std::string initial : {"KA", "SA"}) {
    SCOPED_TRACE(initial);
    StoreRun json = run({"list", initial, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out, documentOf(initial));
    StoreRun table = run({"list", initial});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.out, tableOf(initial));
  }
  // A stored tab or line break stays inside its cell: one line per record.
  const std::string table = run({"list", "KA"}).out;
  // Five line breaks: the heading plus four records. The stored tab and line break did not split a
  // record.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 5);
  // Shows appendTabText's escaping: a backslash is doubled, tab and line break become \t and \n,
  // bytes 1 and 127 become \x01 and \x7F, and double quotes are left as they are.
  EXPECT_NE(table.find("\t\"引用\" \\\\ tab\\t改行\\n\\x01\\x7F\t"), std::string::npos) << table;

  // Because parsing throws on invalid UTF-8, a successful parse shows that every foreign byte was
  // replaced.
  auto records = nlohmann::ordered_json::parse(run({"list", "KA", "--json"}).out);  // throws on bad UTF-8
  ASSERT_EQ(records.size(), 4u);
  // Record 2 is the foreign row. Its bytes that are not UTF-8 come back as U+FFFD.
  EXPECT_EQ(records[2]["A70AD"], "\uFFFDR\uFFFDc  ");
  EXPECT_EQ(records[2]["A75D"], "\uFFFDA\uFFFD");
  // A column that the raw insert left out lists as empty text.
  EXPECT_EQ(records[2]["A2P"], "");
  // Num in the listing is the row's position 1..4, not the 9 stored for the foreign row.
  for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i]["Num"], std::to_string(i + 1));
  // After the listings, the store itself holds 3 as Num for the row with Seq 3.
  EXPECT_EQ(test::rawQuery(program.storePath(), "SELECT Num FROM \"KA\" WHERE Seq = 3")[0][0], "3");
}

// Each input has to be refused with exit 2, the given message, nothing on output, and no row
// stored.
TEST_F(StoreCliTest, AddRefusesInputNestedTooDeepOrTooLongForItsFieldAndStoresNothing) {
  // nested(2) gives "[[]]". 100,000 levels must be refused as unreadable JSON, whether in a known
  // field or an unknown one.
  auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  // A person with no surname and a trailing ", ", so each case can append its own last fields and
  // the closing brace.
  const std::string person = R"({"givenName": "花子", "era": "昭和", "year": "44", "month": 8, "day": 20, )"
                             R"("hour": 15, "minute": 45, "birthplace": "埼玉県", "workSuccess": 5, "looks": 1, )";
  struct Case {
    std::string input, message;
  } cases[] = {
      {person + R"("surname": )" + nested(100000) + "}", "入力をJSONとして読めません。\n"},
      {person + R"("surname": "山田", "note": )" + nested(100000) + "}", "入力をJSONとして読めません。\n"},
      {person + R"("surname": "山田", "note": ")" + std::string(2000000, 'a') + "\"}",
       "入力が大きすぎます。一人分の入力は1 MBまでです。\n"},
      {person + R"("surname": "山田太郎花子"})",
       "長すぎて入力欄に入りません。全角なら5文字、半角なら9文字までです。 (surname)\n"},
  };
  for (const Case& c : cases) {
    StoreRun added = run({"add", "KA"}, c.input);
    EXPECT_EQ(added.status, 2);
    EXPECT_EQ(added.err, c.message);
    EXPECT_EQ(added.out, "");
  }
  // None of the four inputs added a row.
  EXPECT_TRUE(store.DataListSet("KA").empty());
}

// The cases cover: no command, an unknown command, a misspelt option, missing or extra operands,
// row numbers that are not a plain positive number or are too large, and options a command does
// not take.
TEST_F(StoreCliTest, UsageErrorsExitWithOneAndTheUsage) {
  const std::vector<std::string> cases[] = {
      {},
      {"rename"},
      {"list", "KA", "--jsno"},
      {"init", "KA"},
      {"list"},
      {"list", "KA", "SA"},
      {"add"},
      {"delete", "KA"},
      {"add", "KA", "--json"},
      {"delete", "KA", "1", "--json"},
      {"delete", "KA", "x"},
      {"delete", "KA", "0"},
      {"delete", "KA", "1x"},
      {"delete", "KA", "99999999999"},
      {"list", "KA", "--surname", "P1"},
      {"delete", "KA", "1", "--surname"},
      {"find"},
      {"find", "P", "Q"},
      {"add", "KA", "--initial", "SA"},
      {"update", "KA"},
      {"update", "KA", "0"},
      {"update", "KA", "1", "--json"},
  };
  // With one row present, the unchanged count at the end shows that no delete or update went
  // through.
  store.appendRecord("KA", test::samplePerson(1));
  for (const auto& args : cases) {
    StoreRun usage = run(args);
    EXPECT_EQ(usage.status, 1) << ::testing::PrintToString(args);
    EXPECT_NE(usage.err.find("usage: tavi-cli store"), std::string::npos) << usage.err;
    EXPECT_EQ(usage.out, "");
  }
  EXPECT_EQ(store.DataListSet("KA").size(), 1u);
}

// Given samplePerson's surnames, "2" matches KA's first row and SA's only row but not KA's second.
TEST_F(StoreCliTest, FindWritesTheInitialAndTheListedColumnsOfEveryPersonFound) {
  store.appendRecord("SA", test::samplePerson(21));
  store.appendRecord("KA", test::samplePerson(2));
  store.appendRecord("KA", test::samplePerson(3));
  StoreRun table = run({"find", "2"});
  ASSERT_EQ(table.status, 0) << table.err;
  const std::string sa = tableOf("SA"), ka = tableOf("KA");
  // Returns the index-th line of a listing, line break included. Index 0 is the heading.
  auto line = [](const std::string& listing, int index) {
    std::size_t begin = 0;
    for (int i = 0; i < index; ++i) begin = listing.find('\n', begin) + 1;
    return listing.substr(begin, listing.find('\n', begin) + 1 - begin);
  };
  // Found rows appear under KA before SA, although SA's row was stored first. Each line starts
  // with its initial and a tab.
  EXPECT_EQ(table.out, "頭文字\t" + line(ka, 0) + "KA\t" + line(ka, 1) + "SA\t" + line(sa, 1));

  auto found = nlohmann::ordered_json::parse(run({"find", "P3", "--json"}).out);
  ASSERT_EQ(found.size(), 1u);
  // "initial" is the first key of each found object, ahead of the listed columns.
  EXPECT_EQ(found[0].begin().key(), "initial");
  EXPECT_EQ(found[0]["initial"], "KA");
  EXPECT_EQ(found[0]["A70AD"], std::string(store.DataListSet("KA").cell(1, 0)));
  // Thirty-three keys: "initial" plus the listed columns.
  EXPECT_EQ(found[0].size(), 33u);
  // No match gives an empty JSON array, or the heading line alone.
  EXPECT_EQ(run({"find", "nobody", "--json"}).out, "[]\n");
  EXPECT_EQ(run({"find", "nobody"}).out, "頭文字\t" + line(ka, 0));
}

TEST_F(StoreCliTest, UpdateRewritesTheNumberedRowOrMovesItToAnotherInitial) {
  // A 1969 year file with a chart for 20 August, the birth date that personJson gives.
  test::writeYearFile(program.data(), 1969, test::sameChartDays(1969, {{8, 20}}));
  for (int id = 1; id <= 3; ++id) store.appendRecord("KA", test::samplePerson(id));
  const std::string person = personJson();
  // Taken before the update, so the test can check the row kept its Seq.
  const RecordIdentity second = store.DataListSet("KA").identity(1);
  // --surname P2 makes the update go through only when row 2's surname is P2.
  StoreRun inPlace = run({"update", "KA", "2", "--surname", "P2"}, person);
  ASSERT_EQ(inPlace.status, 0) << inPlace.err;
  EXPECT_EQ(inPlace.out, "updated KA 2\n");
  StoredList ka = store.DataListSet("KA");
  EXPECT_EQ(ka.identity(1).seq, second.seq);
  // The new surname is followed by 18 spaces of padding in its cell.
  EXPECT_EQ(ka.cell(1, 0), "加藤" + std::string(18, ' '));
  EXPECT_EQ(ka.cell(1, 17), "Z5");  // the chart looked up for the new birth

  // --initial WO moves row 1 out of KA. The output names the new table and the row's number there.
  StoreRun moved = run({"update", "KA", "1", "--initial", "WO"}, person);
  ASSERT_EQ(moved.status, 0) << moved.err;
  EXPECT_EQ(moved.out, "updated WO 1\n");
  EXPECT_EQ(store.DataListSet("KA").size(), 2u);
  EXPECT_EQ(store.DataListSet("WO").cell(0, 0), "加藤" + std::string(18, ' '));
}

TEST_F(StoreCliTest, FailuresExitWithTwoAndSayWhyInTheLanguageOfTheLocale) {
  test::writeYearFile(program.data(), 1969, test::sameChartDays(1969, {{8, 20}}));
  store.appendRecord("KA", test::samplePerson(1));
  const std::string person = personJson();
  struct Case {
    std::vector<std::string> args;
    std::string input, japanese, english;
  } cases[] = {
      {{"delete", "KA", "9"}, "", "頭文字「KA」の表に行番号9の人はいません。", "there is no row 9 of the table of initial KA"},
      {{"update", "KA", "9"}, person, "頭文字「KA」の表に行番号9の人はいません。", "there is no row 9 of"},
      {{"delete", "KA", "1", "--surname", "P2"}, "", "の姓は「P2」ではありません。", "is not P2; nothing was changed"},
      {{"update", "KA", "1", "--surname", "P2"}, person, "の姓は「P2」ではありません。", "is not P2"},
      {{"update", "KA", "1", "--initial", "ka"}, person, "頭文字が不正です", "the initial is none of the list"},
      {{"update", "KA", "1"}, "{", "入力をJSONとして読めません。", "the input is not JSON"},
      {{"update", "KA", "1"}, personJson("昭和", 44, 13), "データが不正です (month)", "the value of month is refused"},
      {{"add", "KA"}, personJson("昭和", 44, 13), "データが不正です (month)", "the value of month is refused"},
      {{"find", "  "}, "", "検索する文字がありません。", "the search text is empty"},
      {{"list", "XX"}, "", "頭文字「XX」の表はありません。", "no table has that initial"},
      {{"update", "XX", "1"}, person, "頭文字「XX」の表はありません。", "no table has that initial"},
      {{"update", "KA", "1", "--initial", "WO"}, personJson("平成", 11), "1999", "the year data file cannot be read"},
  };
  // Each case runs in Japanese and in English. 平成11 is 1999, which has no year file, so the lookup
  // for the move fails.
  for (const Case& c : cases) {
    for (const char* lang : {"ja_JP.UTF-8", "en_US.UTF-8"}) {
      SCOPED_TRACE(::testing::PrintToString(c.args) + " " + lang);
      // The first letter of the locale picks which expected text to look for.
      const std::string& message = lang[0] == 'j' ? c.japanese : c.english;
      StoreRun failed = run(c.args, c.input, lang);
      EXPECT_EQ(failed.status, 2);
      EXPECT_NE(failed.err.find(message), std::string::npos) << failed.err;
      EXPECT_EQ(failed.out, "");
    }
  }
  // After every failure, KA's row is still the original one and WO is still empty, so nothing was
  // changed.
  EXPECT_EQ(store.DataListSet("KA").cell(0, 0), std::string(test::samplePerson(1).A70AD));
  EXPECT_TRUE(store.DataListSet("WO").empty());
}

}  // namespace
}  // namespace tavi::cli
