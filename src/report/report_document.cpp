#include "report/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>
#include <variant>

#include "core/report/report_model.h"
#include "report/face_object.h"

namespace tavi::report {
namespace {

const QString kGothic = QStringLiteral("IPAGothic");
const QString kMincho = QStringLiteral("IPAMincho");
constexpr double kBodyPoints = 10.5;
const QColor kHeadingShade(0xE8, 0xE8, 0xE8);

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A whole number, negative with the minus sign or a hyphen.
bool isNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^[\\x{2212}-]?[0-9]+$"));
  return number.match(text).hasMatch();
}

class ReportWriter {
 public:
  ReportWriter(QTextDocument& document, QPaintDevice& device)
      : cursor_(&document),
        pointsToDevice_(device.logicalDpiY() / 72.0),
        character_(QFontMetricsF(reportBodyFont(), &device).horizontalAdvance(QChar(0x3042))) {}

  void title(const Report& report) {
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(units(24));
    centred.setBottomMargin(units(18));
    block(qs(report.title), centred, font(kGothic, 28), /*first=*/true);
    centred.setTopMargin(0);
    centred.setBottomMargin(units(10));
    block(qs(report.pairNames), centred, font(kGothic, 16));
    centred.setBottomMargin(units(36));
    block(qs(report.footer), centred, font(kMincho, 11));
  }

  void section(const Section& section, bool newPage) {
    QTextBlockFormat heading;
    heading.setBottomMargin(units(10));
    if (newPage) heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    block(qs(section.heading), heading, font(kGothic, 16));
    for (const Block& b : section.blocks) std::visit([this](const auto& part) { write(part); }, b);
  }

 private:
  // Lengths of formats (margins, padding, borders) are pixels at 96 dpi, which the
  // layout scales to the device; the size of an object is in the device's own units.
  static double units(double points) { return points * 96 / 72; }
  double deviceUnits(double points) const { return points * pointsToDevice_; }

  static QTextCharFormat font(const QString& family, double points) {
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    return f;
  }
  static QTextCharFormat body() { return font(kMincho, kBodyPoints); }

  // A new paragraph at the end of the document (the document's first one when `first`).
  void block(const QString& text, const QTextBlockFormat& format, const QTextCharFormat& chars, bool first = false) {
    cursor_.movePosition(QTextCursor::End);
    if (first) {
      cursor_.setBlockFormat(format);
      cursor_.setBlockCharFormat(chars);
    } else {
      cursor_.insertBlock(format, chars);
    }
    cursor_.insertText(text, chars);
  }

  void write(const Subheading& s) {
    QTextBlockFormat f;
    f.setTopMargin(units(10));
    f.setBottomMargin(units(4));
    block(qs(s.text), f, font(kGothic, 12));
  }

  // Justified, with room between the lines for reading, indented by one character as a
  // paragraph of a Japanese book.
  void write(const Paragraph& p) {
    QTextBlockFormat f;
    f.setAlignment(Qt::AlignJustify);
    f.setTextIndent(character_);  // in the device's units, as laid out
    f.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    f.setBottomMargin(units(6));
    block(qs(p.text), f, body());
  }

  void write(const Table& t) {
    const int columns = static_cast<int>(t.columnHeadings.size());
    QTextTableFormat f;
    f.setBorder(units(0.75));
    f.setBorderBrush(Qt::black);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setCellSpacing(0);
    f.setCellPadding(units(4));
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setHeaderRowCount(1);
    f.setBottomMargin(units(8));
    // The first column names the rows; the others share the rest of the width.
    const double nameShare = columns > 2 ? 22 : 30;
    QList<QTextLength> widths{QTextLength(QTextLength::PercentageLength, nameShare)};
    for (int c = 1; c < columns; ++c)
      widths.append(QTextLength(QTextLength::PercentageLength, (100 - nameShare) / (columns - 1)));
    f.setColumnWidthConstraints(widths);

    cursor_.movePosition(QTextCursor::End);
    QTextTable* table = cursor_.insertTable(static_cast<int>(t.rows.size()) + 1, columns, f);
    QTextCharFormat heading = font(kGothic, kBodyPoints);
    for (int c = 0; c < columns; ++c) {
      QTextTableCell cell = table->cellAt(0, c);
      QTextCharFormat shaded = cell.format();
      shaded.setBackground(kHeadingShade);
      cell.setFormat(shaded);
      cell.firstCursorPosition().insertText(qs(t.columnHeadings[static_cast<std::size_t>(c)]), heading);
    }
    QTextBlockFormat toTheRight;
    toTheRight.setAlignment(Qt::AlignRight);
    for (int r = 0; r < static_cast<int>(t.rows.size()); ++r) {
      const auto& row = t.rows[static_cast<std::size_t>(r)];
      for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
        const QString text = qs(row[static_cast<std::size_t>(c)]);
        QTextCursor cell = table->cellAt(r + 1, c).firstCursorPosition();
        if (c > 0 && isNumber(text)) cell.setBlockFormat(toTheRight);
        cell.insertText(text, c == 0 ? heading : body());
      }
    }
  }

  void write(const FacePair& faces) {
    QTextTableFormat f;
    f.setBorder(0);
    f.setCellPadding(units(4));
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, 50), QTextLength(QTextLength::PercentageLength, 50)});
    f.setBottomMargin(units(10));
    cursor_.movePosition(QTextCursor::End);
    QTextTable* table = cursor_.insertTable(1, 2, f);
    const QSizeF pictureSize(deviceUnits(120), deviceUnits(120));
    int column = 0;
    for (const Face* face : {&faces.left, &faces.right}) {
      QTextCursor cell = table->cellAt(0, column++).firstCursorPosition();
      QTextBlockFormat centred;
      centred.setAlignment(Qt::AlignHCenter);
      cell.setBlockFormat(centred);
      cell.insertText(QString(QChar::ObjectReplacementCharacter), FaceObject::format(face->pictureKey, pictureSize));
      centred.setTopMargin(units(4));
      cell.insertBlock(centred, font(kGothic, kBodyPoints));
      QString caption = qs(face->caption);
      caption.replace(QLatin1Char('\n'), QChar::LineSeparator);
      cell.insertText(caption, font(kGothic, kBodyPoints));
      cell.insertBlock(centred, body());
      cell.insertText(qs(face->likingText), body());
    }
  }

  QTextCursor cursor_;
  double pointsToDevice_;
  double character_;  // the advance of a full-width character of the body
};

// The page a line of a laid-out block lies on.
int pageOfLine(const QTextDocument& document, const QTextBlock& block, const QTextLine& line) {
  const QRectF place = document.documentLayout()->blockBoundingRect(block);
  const double middle = place.top() + line.y() + line.height() / 2;
  return static_cast<int>(std::floor(middle / document.pageSize().height()));
}

// Splits each block that runs on to the next page into a block per page, at the line that
// begins the new page, and gives back whether it split one. A page is drawn by culling
// what lies outside it, and the layout draws a block's line just before the page too
// (clipped out of sight, but its text in the file): with no block across a page break,
// each line is drawn once. The parts read as one paragraph: no margin between them and no
// indent of the second.
bool splitOneBlockAtItsPageBreak(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() < 2) continue;
    for (int i = 1; i < layout->lineCount(); ++i) {
      if (pageOfLine(document, block, layout->lineAt(i)) == pageOfLine(document, block, layout->lineAt(i - 1)))
        continue;
      QTextBlockFormat first = block.blockFormat();
      QTextBlockFormat rest = first;
      first.setBottomMargin(0);
      rest.setTopMargin(0);
      rest.setTextIndent(0);
      rest.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
      QTextCursor cursor(block);
      cursor.setBlockFormat(first);
      cursor.setPosition(block.position() + layout->lineAt(i).textStart());
      cursor.insertBlock(rest, cursor.charFormat());
      return true;
    }
  }
  return false;
}

}  // namespace

QFont reportBodyFont() {
  QFont font(kMincho);
  font.setPointSizeF(kBodyPoints);
  return font;
}

std::unique_ptr<QTextDocument> reportDocument(const Report& report, QPaintDevice& device, QSizeF pageSize) {
  auto document = std::make_unique<QTextDocument>();
  document->documentLayout()->setPaintDevice(&device);
  document->setPageSize(pageSize);
  document->setDocumentMargin(0);
  QTextOption wrapping = document->defaultTextOption();
  wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document->setDefaultTextOption(wrapping);
  FaceObject::registerWith(*document);

  ReportWriter writer(*document, device);
  writer.title(report);
  bool first = true;
  for (const Section& section : report.sections) {
    writer.section(section, !first);
    first = false;
  }
  while (splitOneBlockAtItsPageBreak(*document)) {
  }
  return document;
}

}  // namespace tavi::report
