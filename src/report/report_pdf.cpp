#include "report/report_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <cmath>

#include "core/report/report_model.h"
#include "core/settings/command_line_info.h"
#include "report/pdf_author.h"
#include "report/report_document.h"
#include "resources/texts/messages.h"

namespace tavi::report {
namespace {

constexpr int kResolution = 300;  // dots per inch: the unit of the layout
constexpr double kLeastSideMargin = 20, kTopMargin = 20, kBottomMargin = 22, kFooterBottom = 10;  // millimetres
constexpr double kFooterPoints = 9;

double dots(double millimetres) { return millimetres / 25.4 * kResolution; }

QString programName() { return QString::fromUtf8(messages::kTitle); }
QString creator() { return programName() + QStringLiteral(" (tavi ") + QString::fromUtf8(programVersion()) + ')'; }

void drawFooter(QPainter& painter, const QRectF& line, const QString& date, const QString& pageNumber) {
  QFont font(QStringLiteral("IPAMincho"));
  font.setPointSizeF(kFooterPoints);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, date);
  painter.drawText(line, Qt::AlignRight | Qt::AlignBottom, pageNumber);
}

}  // namespace

QByteArray reportPdf(const Report& report) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QString::fromStdString(report.documentTitle));
    writer.setCreator(creatorWithRoomForAuthor(creator(), programName()));

    const QRectF page(0, 0, writer.width(), writer.height());
    // The text line holds a whole number of characters of the body size, so that a full line
    // is set solid, not letter-spaced; the side margins take what is left over.
    const double character = QFontMetricsF(reportBodyFont(), &writer).horizontalAdvance(QChar(0x3042));
    const double lineWidth = std::floor((page.width() - 2 * dots(kLeastSideMargin)) / character) * character;
    const double side = (page.width() - lineWidth) / 2;
    // Whole dots: the layout places page breaks in fixed-point units, which a fractional
    // page height would leave a line's fraction away from where the pages are cut. The
    // width is rounded up, so that the last character of a full line still fits.
    const double top = std::round(dots(kTopMargin));
    const QRectF body(std::floor(side), top, std::ceil(lineWidth) + 1,
                      std::round(page.height() - top - dots(kBottomMargin)));
    const QRectF footer(body.left(), body.bottom(), body.width(), page.height() - dots(kFooterBottom) - body.bottom());
    std::unique_ptr<QTextDocument> document = reportDocument(report, writer, body.size());
    const int pages = document->pageCount();
    const QString date = QString::fromStdString(report.footer);

    const double cullMargin = QFontMetricsF(reportBodyFont(), &writer).height() * 3 / 4;
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
      if (i > 0) writer.newPage();
      // The document is one long strip of pages; each page shows its own stretch of it.
      // Lines are drawn only on the page they lie on: the layout culls the lines outside the
      // context's clip, which leaves out most of a line at either edge, so that a line of
      // the neighbouring page that reaches over the edge by its leading is not drawn here
      // too, clipped out of sight, which would put its text into the PDF twice. No line of
      // this page comes that close to its edge.
      const QRectF shown(0, i * body.height(), body.width(), body.height());
      QAbstractTextDocumentLayout::PaintContext context;
      context.clip = shown.adjusted(0, cullMargin, 0, -cullMargin);
      painter.save();
      painter.translate(body.left(), body.top() - i * body.height());
      painter.setClipRect(shown);
      document->documentLayout()->draw(&painter, context);
      painter.restore();
      drawFooter(painter, footer, date, QString::fromStdString(pageLabel(i + 1, pages)));
    }
  }
  QByteArray pdf = buffer.data();
  addAuthor(pdf, creator(), programName());
  return pdf;
}

std::optional<WholeFileFailure> writeReportPdf(const Report& report, const QString& path) {
  const QByteArray pdf = reportPdf(report);
  return writeWholeFile(QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), pdf.size()));
}

}  // namespace tavi::report
