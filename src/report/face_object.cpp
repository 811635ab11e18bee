/*
 * Draws face pictures as inline objects in a QTextDocument. format() makes a character format
 * tagged with a custom object type, carrying the picture's resource path and size as properties.
 * registerWith installs a handler for that type, and the layout then asks it for each such
 * character's size and drawing. Rendering through QSvgRenderer keeps the shapes vector.
 */
#include "report/face_object.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>

#include "report/face_pictures.h"

namespace tavi::report {
namespace {

constexpr int kFaceObjectType = QTextFormat::UserObject + 1;
constexpr int kPictureProperty = QTextFormat::UserProperty + 1;
constexpr int kSizeProperty = QTextFormat::UserProperty + 2;

}  // namespace

void FaceObject::registerWith(QTextDocument& document) {
  document.documentLayout()->registerHandler(kFaceObjectType, new FaceObject(&document));
}

QTextCharFormat FaceObject::format(std::string_view key, QSizeF size) {
  QTextCharFormat f;
  f.setObjectType(kFaceObjectType);
  f.setProperty(kPictureProperty, facePicturePath(key));
  f.setProperty(kSizeProperty, size);
  return f;
}

QSizeF FaceObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
  return format.property(kSizeProperty).toSizeF();
}

void FaceObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) {
  // The SVG is loaded again from its path on every draw, and keeping the aspect ratio fits it
  // inside the rectangle without stretching.
  QSvgRenderer picture(format.stringProperty(kPictureProperty));
  picture.setAspectRatioMode(Qt::KeepAspectRatio);
  picture.render(painter, rect);
}

}  // namespace tavi::report
