#pragma once
// Face pictures inside a text document, drawn from their SVG as shapes (a PDF keeps them
// as vector paths, not as pixels).
#include <QObject>
#include <QSizeF>
#include <QTextCharFormat>
#include <QTextObjectInterface>
#include <string_view>

class QTextDocument;

namespace tavi::report {

class FaceObject final : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  // Lets the document draw the faces inserted with format(); the document owns the handler.
  static void registerWith(QTextDocument& document);

  // The format of one object replacement character that shows the face of `key` at `size`
  // (in the document's units).
  static QTextCharFormat format(std::string_view key, QSizeF size);

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  using QObject::QObject;
};

}  // namespace tavi::report
