// `tavi-cli store backup|restore|export|import` run in-process: their exit codes, the
// files they write, refused import rows listed by line, and the language of their words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/store_command.h"
#include "core/platform/cp932.h"
#include "core/store/dbase.h"
#include "program_folder.h"
#include "store_fixture.h"
#include "year_data_fixture.h"

namespace tavi::cli {
namespace {

// A header row and two KA persons, with CRLF line ends. The first surname holds a comma and
// doubled quotes, and the second person has no birthplace. Exports are compared byte for byte with
// this text.
const std::string kCsv =
    "頭文字,姓,名,生年,生月,生日,生時,生分,血液,容姿,出身,仕事,長男,性別\r\n"
    "KA,\"山田, \"\"太\"\"\",太郎,1998,4,20,15,31,AB,4,埼玉県,3,長,男\r\n"
    "KA,加藤,花子,1998,1,1,0,0,O,1,,5,次,女\r\n";

struct StoreRun {
  int status;
  std::string out, err;
};

// Reads a whole file as raw bytes, with no line-end conversion.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class StoreTransferCliTest : public ::testing::Test {
 protected:
  StoreTransferCliTest() {
    // Charts exist for 1 January and 20 April 1998, the two births in kCsv, so import can look
    // them up.
    test::writeYearFile(program.data(), 1998, test::sameChartDays(1998, {{1, 1}, {4, 20}}));
    store.openFile(program.addEmptyStore());
  }

  // Runs the command with LANG set to lang, none unless given.
  StoreRun run(std::vector<std::string> args, std::optional<std::string> lang = std::nullopt) {
    args.insert(args.end(), {"--program-folder", program.str()});
    std::istringstream in;
    std::ostringstream out, err;
    // LANG is unset unless lang is given, and every other variable reads as unset.
    const Environment env = [lang](std::string_view name) { return name == "LANG" ? lang : std::nullopt; };
    int status = runStoreCommand(args, in, out, err, env);
    return {status, out.str(), err.str()};
  }

  std::string file(std::string_view name) const { return program.file(name); }

  void write(std::string_view name, const std::string& bytes) { std::ofstream(file(name), std::ios::binary) << bytes; }

  test::ProgramFolder program;
  DBase store;
};

TEST_F(StoreTransferCliTest, ImportExportBackupAndRestoreGoRoundTheStore) {
  write("in.csv", kCsv);
  StoreRun imported = run({"import", file("in.csv")});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(store.DataListSet("KA").size(), 2u);

  EXPECT_EQ(run({"export", file("all.csv")}).status, 0);
  // A UTF-8 export is a BOM followed by kCsv exactly.
  EXPECT_EQ(bytesOf(file("all.csv")), "\xEF\xBB\xBF" + kCsv);
  EXPECT_EQ(run({"export", file("ka.csv"), "KA", "--sjis"}).status, 0);
  // With --sjis and an initial, the export holds only KA's rows, in CP932, with no BOM.
  EXPECT_EQ(bytesOf(file("ka.csv")), toCp932(kCsv));

  EXPECT_EQ(run({"backup", file("backup.db")}).status, 0);
  store.appendRecord("KA", test::samplePerson(3));
  // The backup was taken before the third row, so the restore brings KA back to two rows.
  StoreRun restored = run({"restore", file("backup.db")});
  EXPECT_EQ(restored.status, 0) << restored.err;
  // Reopened because restore replaced the store file on disk.
  store.openFile(program.storePath());
  EXPECT_EQ(store.DataListSet("KA").size(), 2u);
}

TEST_F(StoreTransferCliTest, FailuresExitWithTwoAndChangeNothing) {
  store.appendRecord("KA", test::samplePerson(1));
  const std::string before = bytesOf(program.storePath());
  write("bad.csv", kCsv + "KA,佐藤,次郎,1998,2,30,0,0,A,1,,1,次,男\r\nKA,佐藤,三郎,1998,1,1,0,0,Q,1,,1,次,男\r\n");
  write("not a store.db", "hello");

  StoreRun refused = run({"import", file("bad.csv")});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find(file("bad.csv") + ":4: "), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find(file("bad.csv") + ":5: "), std::string::npos) << refused.err;

  // The cases: a missing file, a folder given as input, a file that is no store, a missing backup,
  // a missing target folder, and unknown initial GA.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"import", file("missing.csv")},
           {"import", program.str()},
           {"restore", file("not a store.db")},
           {"restore", file("missing.db")},
           {"backup", file("no folder/backup.db")},
           {"export", file("no folder/out.csv")},
           {"export", file("out.csv"), "GA"},
       }) {
    StoreRun failed = run(args);
    EXPECT_EQ(failed.status, 2) << args[0] << " " << args[1];
    EXPECT_FALSE(failed.err.empty());
  }
  // The store's bytes are unchanged and no partial export was left behind.
  EXPECT_TRUE(bytesOf(program.storePath()) == before);
  EXPECT_FALSE(std::filesystem::exists(file("out.csv")));
}

TEST_F(StoreTransferCliTest, UsageErrorsExitWithOne) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"backup"},
                                                                                    {"restore", "a", "b"},
                                                                                    {"import", "a", "KA"},
                                                                                    {"export"},
                                                                                    {"export", "a", "KA", "b"},
                                                                                    {"import", "a", "--sjis"},
                                                                                    {"backup", "a", "--json"}}) {
    StoreRun usage = run(args);
    EXPECT_EQ(usage.status, 1) << args[0];
    // Every usage error prints the whole synopsis, including the export line.
    EXPECT_NE(usage.err.find("store export FILE [INITIAL] [--sjis]"), std::string::npos);
  }
}

TEST_F(StoreTransferCliTest, SaysWhatItDidInTheLanguageOfTheLocale) {
  write("in.csv", kCsv);
  auto say = [&](std::vector<std::string> words, const char* lang) {
    StoreRun said = run(std::move(words), lang);
    EXPECT_EQ(said.status, 0) << said.err;
    return said.out;
  };
  EXPECT_EQ(say({"import", file("in.csv")}, "ja_JP.UTF-8"), "2 人を登録しました。\n");
  // C.UTF-8 gives English words.
  EXPECT_EQ(say({"import", file("in.csv")}, "C.UTF-8"), "imported 2 persons\n");
  EXPECT_NE(say({"backup", file("b.db")}, "ja_JP.UTF-8").find("バックアップしました"), std::string::npos);
  EXPECT_NE(
      say({"restore", file("b.db")}, "en_US.UTF-8").find("the former store is kept as " + program.storePath() + "."),
      std::string::npos);
}

}  // namespace
}  // namespace tavi::cli
