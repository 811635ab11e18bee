#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <random>
#include <string>
#include <variant>

#include "core/report/report_model.h"
#include "gui_test_support.h"
#include "report/pdf_catalog.h"
#include "report/report_pages.h"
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

// The PDF's text without blanks as the file draws it, which is the order it is read in,
// page after page, each without its footer (the reading's date and the page number), which
// would split a text that runs on to the next page. Empty when a page does not end with its
// footer.
QString textWithoutFooters(const QString& path, const Report& report) {
  const int pages = test::pdfPageCount(path);
  QString text;
  for (int page = 1; page <= pages; ++page) {
    QString pageText = withoutBlanks(test::pdfText(path, page, test::PdfTextOrder::AsDrawn));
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

// Lines of the PDF's text that begin with a character Japanese never begins a line with,
// or end with one it never ends a line with.
QStringList linesBeginningWithClosingMarks(const QString& pdfText) {
  QStringList wrong;
  for (const QString& line : pdfText.split(QLatin1Char('\n'))) {
    const QString text = line.trimmed();
    if (text.isEmpty()) continue;
    if (QStringLiteral("、。」）ー・").contains(text.front()) || QStringLiteral("「（").contains(text.back()))
      wrong << line;
  }
  return wrong;
}

// How many times each of the texts is found in the text, blanks aside, where it is not
// found exactly once.
QStringList notFoundOnce(const QStringList& texts, const QString& text) {
  QStringList wrong;
  const QString haystack = withoutBlanks(text);
  for (const QString& t : texts) {
    const qsizetype count = haystack.count(withoutBlanks(t));
    if (count != 1) wrong << QStringLiteral("%1: %2").arg(t).arg(count);
  }
  return wrong;
}

// The section headings of a report.
QStringList headingsOf(const Report& report) {
  QStringList headings;
  for (const Section& section : report.sections) headings << qs(section.heading);
  return headings;
}

// The share of pixels in which two texts drawn in the report's body face differ.
double differenceDrawn(const QString& a, const QString& b) {
  auto draw = [](const QString& text) {
    QImage image(200, 60, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QString::fromLatin1(kBodyFace));
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
  };
  const QImage first = draw(a), second = draw(b);
  int differing = 0, inked = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x) {
      const bool inkA = qGray(first.pixel(x, y)) < 128, inkB = qGray(second.pixel(x, y)) < 128;
      differing += inkA != inkB;
      inked += inkA || inkB;
    }
  return inked ? double(differing) / inked : 0;
}

// A person drawn at random from what the entry windows take: names of one to four
// characters, a date of 1900 to 2020 in the Western calendar or an era, any option.
test::TypedPerson randomPerson(std::mt19937& random) {
  static const QStringList kanji = QStringLiteral("山田鈴木花子太郎佐藤高橋和一伊渡辺小林中村美咲翔").split(QString());
  auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
  auto name = [&] {
    QString n;
    for (int i = pick(1, 4); i > 0; --i) n += kanji[pick(1, int(kanji.size()) - 2)];
    return n.toStdString();
  };
  static const char* kSei[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
  static const char* kTouyou[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
  static const char* kSyu[] = {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "X9", "Y1", "Y2", "Y3", "Y4", "Y5",
                               "Y6", "Y7", "Y8", "Y9", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8", "Z9"};
  const int year = pick(1926, 1988);
  const bool era = pick(0, 1);
  const char* sei = kSei[pick(0, 11)];
  const char* syu = kSyu[pick(0, 26)];
  return {{name(), name(), std::to_string(era ? year - 1925 : year), std::to_string(pick(1, 12)),
           std::to_string(pick(1, 28)), std::to_string(pick(0, 23)), std::to_string(pick(0, 59)),
           std::to_string(pick(1, 5)), "東京都", std::to_string(pick(1, 5))},
          {era ? "昭和" : "西暦", Sex(pick(1, 2)), BloodType(pick(1, 4)), EldestChild(pick(1, 2))},
          sei,
          kTouyou[pick(0, 10)],
          syu};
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
    const QStringList repeated = notFoundOnce(headingsOf(report), test::pdfText(path, 0, test::PdfTextOrder::AsDrawn));
    QVERIFY2(repeated == QStringList{QStringLiteral("文章化: 2")},
             qPrintable(repeated.join(", ")));  // the heading, and ＜文章化＞ of 相性判断

    QMap<QString, QString> info = test::pdfInfo(path);
    QCOMPARE(info.value("Title"), QStringLiteral("鑑定書 佐藤 一郎・高橋 和子"));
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
    // The whole text once, in one piece across the page breaks: no line is drawn on two pages.
    const QString text = textWithoutFooters(path, report);
    QVERIFY(!text.isEmpty());
    const QString whole = withoutBlanks(qs(longText));
    QCOMPARE(text.count(whole), 1);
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

  // A blood type O is no "0": the report's letters differ from both digit zeros as drawn.
  void bloodTypesAreNoDigits() {
    const Report report = buildReport(test::sampleReading(), {2026, 12, 13});
    QStringList types;
    for (BloodType type : {kBloodO, kBloodA, kBloodAB, kBloodB}) {
      test::TypedPerson person{{"山田", "太郎", "1962", "1", "8", "12", "1", "3", "東京都", "3"},
                               {"西暦", kMale, type, kNotEldest},
                               "4",
                               "F",
                               "X2"};
      const Report r = buildReport(test::typedReading(person, person, "0", "0"), {2026, 12, 13});
      for (const auto& row : std::get<Table>(r.sections[0].blocks[0]).rows)
        if (row[0] == "血液型") types << qs(row[1]);
    }
    QCOMPARE(types, QStringList({"Ｏ型", "Ａ型", "ＡＢ型", "Ｂ型"}));
    for (const QString& zero : {QStringLiteral("0型"), QStringLiteral("０型")})
      QVERIFY2(differenceDrawn(types[0], zero) > 0.2, qPrintable(zero));
  }

  // A hundred pairs drawn at random: five pages, each heading once, no line against the
  // rules of Japanese line breaking, the blood types in letters.
  void randomPairsAreSetAlike() {
    std::mt19937 random(20261214);
    QTemporaryDir folder;
    for (int i = 0; i < 100; ++i) {
      const test::TypedPerson a = randomPerson(random), b = randomPerson(random);
      const Report report = buildReport(test::typedReading(a, b, "0", "1"), {2026, 12, 13});
      const QString path = writePdf(folder, report);
      QVERIFY(!path.isEmpty());
      const QString label = qs(report.pairNames);
      QVERIFY2(test::pdfPageCount(path) == 5, qPrintable(label));
      const QString drawn = test::pdfText(path, 0, test::PdfTextOrder::AsDrawn);
      QCOMPARE(notFoundOnce(headingsOf(report), drawn), QStringList{QStringLiteral("文章化: 2")});
      const QStringList lines = linesBeginningWithClosingMarks(drawn);
      QVERIFY2(lines.isEmpty(), qPrintable(label + ": " + lines.join('\n')));
      QVERIFY2(!withoutBlanks(drawn).contains(QStringLiteral("0型")), qPrintable(label));
    }
  }

  // What a PDF reader and a screen reader need: a tagged file in Japanese whose outline
  // holds the sections, and the document's information.
  void theFileIsTaggedJapaneseWithItsSectionsAsOutline() {
    QTemporaryDir folder;
    const Report report = buildReport(test::sampleReading(), {2026, 12, 13});
    const QString path = writePdf(folder, report);
    QVERIFY(!path.isEmpty());
    const QMap<QString, QString> info = test::pdfInfo(path);
    QCOMPARE(info.value("Tagged"), QStringLiteral("yes"));
    QCOMPARE(info.value("Title"), QStringLiteral("鑑定書 山田 太郎・鈴木 花子"));
    QCOMPARE(info.value("Author"), QStringLiteral("「ルミナート」"));
    QVERIFY(info.value("Creator").startsWith(QStringLiteral("「ルミナート」 (tavi ")));
    QVERIFY(!info.value("CreationDate").isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("/Lang (ja)"));
    QVERIFY(bytes.contains("/Outlines"));
    QVERIFY(bytes.contains("/StructTreeRoot"));
    // The outline's titles, as cairo writes them: UTF-16 in hexadecimal.
    for (const Section& section : report.sections) {
      const QString title = qs(section.heading);
      QByteArray hex = "<FEFF";
      for (QChar c : title) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
      QVERIFY2(bytes.contains(hex + ">") || bytes.contains(hex.toLower() + ">"), qPrintable(title));
    }
  }

  // The language is added as an update of the file: what was there stays byte for byte.
  void theLanguageIsAnUpdateThatLeavesTheFileBefore() {
    std::string pdf =
        "%PDF-1.5\n1 0 obj\n<< /Type /Pages >>\nendobj\n2 0 obj\n<< /Type /Catalog\n   /Pages 1 0 R\n"
        "   /Inner << /A 1 >>\n>>\nendobj\nxref\n0 3\ntrailer\n<< /Size 3\n   /Root 2 0 R\n>>\n"
        "startxref\n99\n%%EOF\n";
    const std::string before = pdf;
    QVERIFY(completeCatalog(pdf, "ja"));
    QVERIFY(pdf.starts_with(before));
    const std::string update = pdf.substr(before.size());
    QVERIFY(update.starts_with("2 0 obj\n<< /Type /Catalog\n   /Pages 1 0 R\n   /Inner << /A 1 >>\n   /Lang (ja)\n"));
    QVERIFY(update.find("/Prev 99") != std::string::npos);
    QVERIFY(update.find("/Root 2 0 R") != std::string::npos);
    std::string again = pdf;
    QVERIFY(completeCatalog(again, "ja"));  // stated once
    QCOMPARE(again, pdf);
    std::string other = "no trailer here";
    QVERIFY(!completeCatalog(other, "ja"));
    QCOMPARE(other, std::string("no trailer here"));
  }
};

QTEST_MAIN(TestReportPdf)
#include "test_report_pdf.moc"
