/*
 * Tests the command that turns a reading's JSON input into a PDF report: it must write the report
 * with its whole texts and refuse bad input exactly as the reading command does. Each test runs
 * the command on an in-memory input stream against a shared program folder. It then checks the
 * exit status, the printed output, and the PDF through the pdfinfo and pdftotext helpers.
 */
#include "cli/report_command.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "cli/reading_command.h"
#include "gui_test_support.h"
#include "sample_readings.h"

using namespace tavi;
using test::withoutBlanks;

namespace {

// The long case of the text window, its charts given, in the input of `tavi-cli reading`.
const char* const kLongCase = R"({
  "person1": {"surname": "佐藤", "givenName": "一郎", "era": "昭和", "year": 24, "month": 1, "day": 21, "hour": 2,
              "minute": 28, "bloodType": 3, "looks": 4, "workSuccess": 3, "birthplace": "東京都",
              "chart": {"seiNumber": "2", "touyouCode": "I", "syuCode": "Y7"}},
  "person2": {"surname": "高橋", "givenName": "和子", "era": "大正", "year": 3, "month": 11, "day": 12, "hour": 4,
              "minute": 21, "bloodType": 2, "looks": 4, "workSuccess": 3, "birthplace": "大阪府",
              "chart": {"seiNumber": "11", "touyouCode": "J", "syuCode": "Y2"}},
  "experienced1": 0, "experienced2": 1})";

struct Outcome {
  int status;
  std::string output;
};

// The reading date is fixed, so the date printed in the report can be compared.
Outcome runReport(const std::string& input, const test::ProgramFolder& folder, const QString& pdf) {
  std::istringstream in(input);
  std::ostringstream out;
  int status = cli::runReportCommand(in, out, singleFolder(folder.str()), pdf.toStdString(), {2026, 12, 13});
  return {status, out.str()};
}

// Runs the reading command on the same input and folder, so its refusals can be compared with the
// report command's.
Outcome runReading(const std::string& input, const test::ProgramFolder& folder) {
  std::istringstream in(input);
  std::ostringstream out;
  int status = cli::runReadingCommand(in, out, singleFolder(folder.str()), false);
  return {status, out.str()};
}

}  // namespace

class TestReportCommand : public QObject {
  Q_OBJECT

  test::ProgramFolder folder_;
  // One temporary folder serves every test; each test writes under its own file name there.
  QTemporaryDir output_;

 private slots:
  // A successful run prints nothing. Text is compared with blanks removed, because pdftotext
  // inserts blanks the texts do not have.
  void writesTheReportOfTheReadingWithItsWholeTexts() {
    QString pdf = output_.filePath("鑑定書.pdf");
    Outcome o = runReport(kLongCase, folder_, pdf);
    QCOMPARE(o.status, 0);
    QCOMPARE(o.output, std::string());
    QCOMPARE(test::pdfInfo(pdf).value("Title"), QStringLiteral("鑑定書 佐藤 一郎・高橋 和子"));
    const QString text = withoutBlanks(test::pdfText(pdf));
    QVERIFY(text.contains(QStringLiteral("昭和24年1月21日")));
    QVERIFY(text.contains(QStringLiteral("鑑定日：2026年12月13日")));
    QVERIFY(text.contains(QString::fromUtf8(test::kLongTextEnd)));
  }

  void refusesAsTheReadingCommandDoesAndWritesNothing_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("no JSON") << "{\"person1\": ";
    QTest::newRow("no persons") << "[1, 2]";
    // Only the first person's month changes: the second's is 11, and the pattern needs a comma
    // right after the 1.
    QTest::newRow("month 13") << QString(kLongCase).replace("\"month\": 1,", "\"month\": 13,");
    // The first person's given chart is replaced by null.
    QTest::newRow("no year data") << QString(kLongCase).replace(
        R"("chart": {"seiNumber": "2", "touyouCode": "I", "syuCode": "Y7"})", R"("chart": null)");
  }

  void refusesAsTheReadingCommandDoesAndWritesNothing() {
    QFETCH(QString, input);
    QString pdf = output_.filePath("refused.pdf");
    Outcome refused = runReport(input.toStdString(), folder_, pdf);
    Outcome asReading = runReading(input.toStdString(), folder_);
    // Both commands must refuse with status 2 and the same message word for word, and no file may
    // be created.
    QCOMPARE(refused.status, 2);
    QCOMPARE(asReading.status, 2);
    QCOMPARE(refused.output, asReading.output);
    QVERIFY(!QFileInfo::exists(pdf));
  }

  // The folder in the path does not exist, so the write fails; the message must contain the full
  // path.
  void aFileThatCannotBeWrittenIsReportedAsARefusal() {
    QString pdf = output_.filePath("no such folder/鑑定書.pdf");
    Outcome o = runReport(kLongCase, folder_, pdf);
    QCOMPARE(o.status, 2);
    QVERIFY2(
        QString::fromStdString(o.output).contains(QStringLiteral("鑑定書を書き込めませんでした: ファイル「") + pdf),
        o.output.c_str());
  }
};

QTEST_MAIN(TestReportCommand)
#include "test_report_command.moc"
