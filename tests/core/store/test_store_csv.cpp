// CSV export and import: the round trip in both encodings, rows refused with their
// lines and nothing stored then, the parser's quoting and line counting.
#include <gtest/gtest.h>

#include <sstream>

#include "core/platform/cp932.h"
#include "core/store/csv_text.h"
#include "core/store/dbase.h"
#include "core/store/store_csv.h"
#include "core/store/store_csv_import.h"
#include "program_folder.h"
#include "store_fixture.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

const std::string kHeader = "頭文字,姓,名,生年,生月,生日,生時,生分,血液,容姿,出身,仕事,長男,性別\r\n";
// In the order of the initials, as an export of every table writes them.
const std::string kPersons =
    "KA,\"山\"\"田, 2\",太郎,1998,4,20,15,31,AB,4,埼玉県,3,長,男\r\n"
    "KA,加藤,\"次,郎\",1998,1,1,0,0,O,1,,5,次,女\r\n"
    "WO,渡辺,花子,1998,4,20,23,59,B,2,東京,1,次,女\r\n";

// Collects into a string what exportCsv writes; with no initial every table is exported, and with
// one initial only that table's rows follow the header.
std::string exported(DBase& store, CsvEncoding encoding, std::optional<std::string_view> initial = std::nullopt) {
  std::ostringstream out;
  exportCsv(store, initial, encoding, out);
  return out.str();
}

class StoreCsvTest : public ::testing::Test {
 protected:
  // The year file holds 1998 with chart days on 1 January and 20 April, the only birth dates the
  // rows use, so a 1999 row has no year data to be checked against.
  StoreCsvTest() {
    test::writeYearFile(program.data(), 1998, test::sameChartDays(1998, {{1, 1}, {4, 20}}));
    store.openFile(program.addEmptyStore());
  }

  // Passes the program's year data so that importCsv can check each birth date before storing
  // anything.
  CsvImportResult import(std::string_view bytes) { return importCsv(store, program.yearData(), bytes); }

  test::ProgramFolder program;
  DBase store;
};

TEST_F(StoreCsvTest, ExportAndImportGiveBackTheSameRecordsInBothEncodings) {
  CsvImportResult first = import(kHeader + kPersons);
  ASSERT_TRUE(first.refused.empty()) << first.refused.front().line << ": " << first.refused.front().message;
  EXPECT_EQ(first.stored, 3u);
  // The doubled quote becomes one quote and the quoted comma stays in the surname; the six
  // characters are padded with 14 blanks to a fixed 20, the limit the too-long surname case is
  // refused by.
  EXPECT_EQ(test::texts(store.DataListSet("KA")[0])[0], "山\"田, 2" + std::string(14, ' '));

  const std::string utf8 = exported(store, CsvEncoding::Utf8WithBom);
  // The UTF-8 export starts with the byte order mark and repeats the input byte for byte, quoting
  // included, so import and export keep the row order and field forms.
  EXPECT_EQ(utf8, "\xEF\xBB\xBF" + kHeader + kPersons);
  // The WO row is last in kPersons, so the text from its initial to the end is exactly that
  // table's export.
  EXPECT_EQ(exported(store, CsvEncoding::Utf8WithBom, "WO"),
            "\xEF\xBB\xBF" + kHeader + kPersons.substr(kPersons.find("WO")));
  const std::string sjis = exported(store, CsvEncoding::ShiftJis);
  // The Shift JIS export is the same text converted through CP932, with no byte order mark.
  EXPECT_EQ(sjis, toCp932(kHeader + kPersons));

  // Each form, UTF-8 with and without the mark and Shift JIS, goes into a fresh store with the
  // same year data, so import must tell the encoding from the bytes alone and rebuild the same
  // records.
  for (const std::string& bytes : {utf8, sjis, kHeader + kPersons}) {
    test::ProgramFolder other;
    test::writeYearFile(other.data(), 1998, test::sameChartDays(1998, {{1, 1}, {4, 20}}));
    DBase copy;
    copy.openFile(other.addEmptyStore());
    EXPECT_EQ(importCsv(copy, other.yearData(), bytes).stored, 3u);
    EXPECT_EQ(exported(copy, CsvEncoding::Utf8WithBom), utf8);
    for (std::string_view initial : {"KA", "WO"}) {
      StoredList a = store.DataListSet(initial), b = copy.DataListSet(initial);
      ASSERT_EQ(a.size(), b.size());
      // Compares the stored texts of each row, not just the export, so the padding and field
      // values also survive the round trip.
      for (std::size_t r = 0; r < a.size(); ++r) EXPECT_EQ(test::texts(a[r]), test::texts(b[r]));
    }
  }
}

// The second person's surname holds a character CP932 lacks, while the first record can be
// encoded.
TEST_F(StoreCsvTest, ShiftJisExportOfATextCp932LacksWritesNothing) {
  store.appendRecord("KA", test::samplePerson(1));
  StoredPerson person = test::samplePerson(2);
  person.A70AD = "𠮷野";
  store.appendRecord("KA", person);
  std::ostringstream out;
  try {
    exportCsv(store, "KA", CsvEncoding::ShiftJis, out);
    ADD_FAILURE() << "exported";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::Kind::NotShiftJis);
    EXPECT_NE(std::string(e.what()).find("𠮷野"), std::string::npos) << e.what();
  }
  // Even the first record, which encodes, is not written: the whole table is checked or converted
  // before anything reaches the stream.
  EXPECT_EQ(out.str(), "");
  // The UTF-8 export of the same store still works and carries the text unchanged.
  EXPECT_NE(exported(store, CsvEncoding::Utf8WithBom).find("𠮷野"), std::string::npos);
}

TEST_F(StoreCsvTest, ARefusedRowStoresNothingAndIsToldByItsLine) {
  const std::string good = "KA,山田,太郎,1998,4,20,15,31,AB,4,埼玉県,3,長,男\r\n";
  struct Case {
    std::string row;
    std::string said;  // a part of the message
  };
  // Each row differs from the good one in one field, a column count or a quote, and the expected
  // text is part of the message the refusal gives.
  const std::vector<Case> cases = {
      {"KA,山田,太郎,1998,13,20,15,31,AB,4,埼玉県,3,長,男", "「生月」"},
      {"KA,山田,太郎,1998,4,20,15,31,C,4,埼玉県,3,長,男", "O、A、AB、B"},
      {"KA,山田,太郎,1998,4,20,15,31,AB,4,埼玉県,3,長,人", "男、女"},
      {"KA,山田,太郎,1998,4,20,15,31,AB,4,埼玉県,3,兄,男", "長、次"},
      {"GA,山田,太郎,1998,4,20,15,31,AB,4,埼玉県,3,長,男", "頭文字が不正です"},
      {"KA,山田,\"太\r\n郎\",1998,4,20,15,31,AB,4,埼玉県,3,長,男", "「名」に改行"},
      {"KA,山田,太郎,1998,4,20,15,31,AB,4,埼玉県,3,長", "列の数が 13 です"},
      {"KA,山田,太郎,1998,4,20,15,31,AB,4,埼玉県,3,長,男,,,,", "列の数が 18 です"},
      {"KA,山\"田,太郎,1998,4,20,15,31,AB,4,埼玉県,3,長,男", "引用符"},
      {"KA,\"山田\"x,太郎,1998,4,20,15,31,AB,4,埼玉県,3,長,男", "引用符"},
      {"KA,一二三四五六七八九十一二三四五六七八九十一,太郎,1998,4,20,15,31,AB,4,,3,長,男", "20 文字まで"},
      {"KA,山田,太郎,1999,4,20,15,31,AB,4,埼玉県,3,長,男", "1999"},  // no year data for 1999
  };
  for (const Case& bad : cases) {
    // The bad row is on line 4, after an empty line and a good row.
    CsvImportResult result = import(kHeader + good + "\r\n" + bad.row + "\r\n" + good);
    // The good rows before and after the bad one are not stored either: one refused row keeps the
    // whole import from storing.
    EXPECT_EQ(result.stored, 0u) << bad.row;
    ASSERT_EQ(result.refused.size(), 1u) << bad.row;
    EXPECT_EQ(result.refused[0].line, 4u) << bad.row;
    EXPECT_NE(result.refused[0].message.find(bad.said), std::string::npos) << result.refused[0].message;
  }
  // A quote never closed takes the rest of the file.
  CsvImportResult open = import(kHeader + "KA,\"山田,太郎\r\n" + good);
  ASSERT_EQ(open.refused.size(), 1u);
  // The refusal is told by the line where the unclosed record began.
  EXPECT_EQ(open.refused[0].line, 2u);
  EXPECT_TRUE(store.DataListSet("KA").empty());
}

TEST_F(StoreCsvTest, FilesThatAreNoExportAreRefusedWhole) {
  CsvImportResult noHeader = import("KA,山田,太郎,1998,4,20,15,31,AB,4,埼玉県,3,長,男\r\n");
  ASSERT_EQ(noHeader.refused.size(), 1u);
  EXPECT_EQ(noHeader.refused[0].line, 1u);
  // An empty input yields one refused row rather than an exception, while a header alone stores
  // nothing and refuses nothing.
  EXPECT_EQ(import("").refused.size(), 1u);
  EXPECT_EQ(import(kHeader).stored, 0u);
  for (const std::string& bytes :
       {std::string("\xEF\xBB\xBF") + "\xFF\xFE", std::string("\x81\x20\xFF", 3), std::string(kMaxCsvBytes + 1, 'a')}) {
    try {
      import(bytes);
      ADD_FAILURE() << bytes.substr(0, 10);
    } catch (const StoreError& e) {
      EXPECT_EQ(e.kind(), StoreError::Kind::CsvRefused);
    }
  }
}

TEST(CsvText, QuotesOnlyWhatNeedsItAndParsesItBack) {
  std::string line;
  for (std::string_view field : {"plain", "a,b", "say \"hi\"", "two\r\nlines", ""}) {
    if (!line.empty()) line += ',';
    // appendCsvField quotes a field only when it holds a comma, quote or line break, and doubles
    // each quote inside.
    appendCsvField(line, field);
  }
  // The empty last field leaves a trailing comma and no quotes.
  EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",");
  // The lone LF and the lone CR each end a record here; the 10 is more than any record's field
  // count.
  auto records = parseCsv(line + "\nnext\rlast", 10);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].fields, (std::vector<std::string>{"plain", "a,b", "say \"hi\"", "two\r\nlines", ""}));
  EXPECT_EQ(records[1].line, 3u);
  EXPECT_EQ(records[2].line, 4u);
  EXPECT_EQ(records[2].fields, std::vector<std::string>{"last"});
  auto wide = parseCsv(std::string(1000, ','), 3);
  // 1000 commas give 1001 fields: fieldCount counts them all while fields keeps only as many as
  // the second argument, 3, so a wide row is told by its count without being stored in full.
  EXPECT_EQ(wide[0].fieldCount, 1001u);
  EXPECT_EQ(wide[0].fields.size(), 3u);
}

}  // namespace
}  // namespace tavi
