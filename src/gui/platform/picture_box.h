#pragma once
// A picture box showing one of the program's vector pictures stretched over the box. It
// draws the picture itself, so a printout gets the picture's shapes, not screen pixels.
#include <QSvgRenderer>
#include <QWidget>

namespace tavi::gui {

class PictureBox final : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent);

  // A picture of the resources ("images/splash.svg"); an empty path shows nothing.
  void setPicture(const QString& resource);
  const QString& picture() const { return resource_; }
  bool hasPicture() const { return renderer_.isValid(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString resource_;
  QSvgRenderer renderer_;
};

}  // namespace tavi::gui
