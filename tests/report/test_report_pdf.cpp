#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <variant>

#include "core/report/report_model.h"
#include "gui_test_support.h"
#include "report/pdf_author.h"
#include "report/report_pdf.h"
#include "sample_readings.h"

using namespace tavi;
using namespace tavi::report;
using tavi::test::withoutBlanks;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Every text of the report in the order it is read: title, then each section's heading and blocks.
QStringList textsInReadingOrder(const Report& r) {
  QStringList texts{qs(r.title), qs(r.pairNames), qs(r.footer)};
  auto add = [&texts](const std::string& text) { texts << qs(text); };
  for (const Section& section : r.sections) {
    add(section.heading);
    for (const Block& block : section.blocks) {
      if (const auto* table = std::get_if<Table>(&block)) {
        for (const auto& heading : table->columnHeadings) add(heading);
        for (const auto& row : table->rows)
          for (const auto& cell : row) add(cell);
      } else if (const auto* faces = std::get_if<FacePair>(&block)) {
        for (const Face* face : {&faces->left, &faces->right}) {
          add(face->caption);
          add(face->likingText);
        }
      } else if (const auto* heading = std::get_if<Subheading>(&block)) {
        add(heading->text);
      } else {
        add(std::get<Paragraph>(block).text);
      }
    }
  }
  return texts;
}

// The PDF's text without blanks, page after page, each without its footer (the reading's
// date and the page number), which would split a text that runs on to the next page.
// Empty when a page does not end with its footer.
QString textWithoutFooters(const QString& path, const Report& report) {
  const int pages = test::pdfPageCount(path);
  QString text;
  for (int page = 1; page <= pages; ++page) {
    QString pageText = withoutBlanks(test::pdfText(path, page));
    const QString footer = withoutBlanks(qs(report.footer + pageLabel(page, pages)));
    if (!pageText.endsWith(footer)) return {};
    pageText.chop(footer.size());
    text += pageText;
  }
  return text;
}

// The texts that are not found in order in the text.
QStringList missingInOrder(const QStringList& texts, const QString& text) {
  const QString haystack = withoutBlanks(text);
  QStringList missing;
  qsizetype from = 0;
  for (const QString& text : texts) {
    qsizetype at = haystack.indexOf(withoutBlanks(text), from);
    if (at < 0)
      missing << text;
    else
      from = at + withoutBlanks(text).size();
  }
  return missing;
}

// Lines of the PDF's text that begin with a character Japanese never begins a line with.
QStringList linesBeginningWithClosingMarks(const QString& pdfText) {
  QStringList wrong;
  for (const QString& line : pdfText.split(QLatin1Char('\n')))
    if (!line.isEmpty() && QStringLiteral("、。」").contains(line.front())) wrong << line;
  return wrong;
}

QString writePdf(const QTemporaryDir& folder, const Report& report) {
  QString path = folder.filePath(QStringLiteral("鑑定書.pdf"));
  return writeReportPdf(report, path) ? QString() : path;
}

}  // namespace

class TestReportPdf : public QObject {
  Q_OBJECT

 private slots:
  void everyTextIsTextInReadingOrderOnA4WithTheMetadata() {
    QTemporaryDir folder;
    Report report = buildReport(test::longTextReading(), {2026, 12, 13});
    QString path = writePdf(folder, report);
    QVERIFY(!path.isEmpty());

    const QString text = textWithoutFooters(path, report);
    QVERIFY(!text.isEmpty());
    QStringList missing = missingInOrder(textsInReadingOrder(report), text);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    const QStringList lines = linesBeginningWithClosingMarks(test::pdfText(path));
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));

    QMap<QString, QString> info = test::pdfInfo(path);
    QCOMPARE(info.value("Title"), QStringLiteral("鑑定書 佐藤一郎・高橋和子"));
    QCOMPARE(info.value("Author"), QStringLiteral("「ルミナート」"));
    QVERIFY(info.value("Creator").startsWith(QStringLiteral("「ルミナート」")));
    QVERIFY(!info.value("CreationDate").isEmpty());
    QVERIFY2(info.value("Page size").contains("(A4)"), qPrintable(info.value("Page size")));
    const int pages = test::pdfPageCount(path);
    QCOMPARE(pages, 5);                      // the entry data, then each part on a page of its own
    QCOMPARE(test::pdfImageCount(path), 0);  // the faces are shapes, not pixels
  }

  void aVeryLongTextRunsOnToTheNextPagesWhole() {
    Report report = buildReport(test::longTextReading(), {2026, 12, 13});
    const std::string body = std::get<Paragraph>(report.sections[3].blocks[1]).text;
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += body;
    longText += "これが最後の文です。";
    std::string unbroken(300, 'W');  // no place to break a line: broken anywhere
    report.sections = {{"長い文章", {Paragraph{longText}, Table{{"項目", "内容"}, {{"名", unbroken}}}}}};

    QTemporaryDir folder;
    QString path = writePdf(folder, report);
    QVERIFY(!path.isEmpty());
    const int pages = test::pdfPageCount(path);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QVERIFY(withoutBlanks(test::pdfText(path, pages)).contains(QStringLiteral("これが最後の文です。")));
    // Every character in order: pdftotext may read the line at a page break twice (Qt draws
    // it hidden on the neighbouring page too), so the text is not compared as one piece.
    const QString text = textWithoutFooters(path, report);
    QVERIFY(!text.isEmpty());
    qsizetype at = 0;
    for (QChar c : withoutBlanks(qs(longText + unbroken))) {
      at = text.indexOf(c, at);
      QVERIFY(at >= 0);
      ++at;
    }
    QCOMPARE(text.count(QLatin1Char('W')), 300);
    const QStringList lines = linesBeginningWithClosingMarks(test::pdfText(path));
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
  }

  // The report at the edges of what the entry checks let through: the longest names in
  // full-width and half-width characters, the first and last days of the year data at the
  // first and last minutes the boxes take, every blood type on either side, both sexes on
  // either side and same-sex pairs, the lowest and highest grades, dated at both ends.
  void theModelsExtremesRenderAsPdfs() {
    using test::TypedPerson;
    const TypedPerson longFullWidth{{"長長長長長", "名名名名名", "1800", "1", "1", "0", "0", "1", "所所所所所", "1"},
                                    {"西暦", kMale, kBloodO, kEldest},
                                    "1",
                                    "A",
                                    "X1"};
    const TypedPerson longHalfWidth{{"ｱｱｱｱｱｱｱｱ名", "WWWWWWWWW", "2099", "12", "31", "24", "60", "5", "ｶﾅｶﾞﾜｹﾝﾖｺ", "5"},
                                    {"西暦", kFemale, kBloodAB, kNotEldest},
                                    "12",
                                    "K",
                                    "Z9"};
    auto with = [](TypedPerson person, Sex sex, BloodType bloodType) {
      person.options.sex = sex;
      person.options.bloodType = bloodType;
      return person;
    };
    const struct {
      TypedPerson left, right;
      CalendarDate date;
    } pairs[] = {
        {longFullWidth, longHalfWidth, {1800, 1, 1}},
        {with(longHalfWidth, kFemale, kBloodA), with(longFullWidth, kMale, kBloodB), {2099, 12, 31}},
        {with(longFullWidth, kMale, kBloodB), with(longHalfWidth, kMale, kBloodO), {2026, 12, 13}},
        {with(longHalfWidth, kFemale, kBloodAB), with(longFullWidth, kFemale, kBloodA), {2026, 12, 13}},
    };
    for (const auto& pair : pairs) {
      const Report report = buildReport(test::typedReading(pair.left, pair.right, "0", "2"), pair.date);
      const QByteArray pdf = reportPdf(report);
      QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(qs(report.pairNames)));
      QVERIFY2(pdf.trimmed().endsWith("%%EOF"), qPrintable(qs(report.pairNames)));
    }
  }

  void theAuthorTakesTheRoomTheCreatorLeftAndNothingElseMoves() {
    const QString creator = QStringLiteral("「ルミナート」 (tavi 5.0)");
    const QString author = QStringLiteral("「ルミナート」");
    const QString standIn = creatorWithRoomForAuthor(creator, author);
    QVERIFY(standIn.startsWith(creator));

    // The information dictionary as the writer prints it: escaped UTF-16 in parentheses.
    QByteArray entry("/Creator (\xfe\xff");
    for (QChar c : standIn) {
      for (char byte : {char(c.unicode() >> 8), char(c.unicode() & 0xff)}) {
        if (byte == '(' || byte == ')' || byte == '\\') entry.append('\\');
        entry.append(byte);
      }
    }
    entry.append(')');
    QByteArray pdf = "1 0 obj\n<<\n/Title (t)\n" + entry + "\n/Producer (Qt)\n>>\nendobj\n";
    const qsizetype size = pdf.size();
    QVERIFY(addAuthor(pdf, creator, author));
    QCOMPARE(pdf.size(), size);
    QVERIFY(pdf.startsWith("1 0 obj\n<<\n/Title (t)\n/Author <"));
    QVERIFY(pdf.endsWith("\n/Producer (Qt)\n>>\nendobj\n"));

    QByteArray other = "no information here";
    QVERIFY(!addAuthor(other, creator, author));
    QCOMPARE(other, QByteArray("no information here"));
  }
};

QTEST_MAIN(TestReportPdf)
#include "test_report_pdf.moc"
