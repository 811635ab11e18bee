/*
 * Draws an SVG resource scaled to fill the whole widget, repainting whenever the picture changes.
 */
#include "gui/platform/picture_box.h"

#include <QPainter>

#include "gui/platform/resources.h"

namespace tavi::gui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QString& resource) {
  resource_ = resource;
  if (resource.isEmpty()) {
    // Empty data leaves the renderer invalid, so paintEvent draws nothing.
    renderer_.load(QByteArray());
  } else {
    renderer_.load(resourcePath(resource));
  }
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (!renderer_.isValid()) return;
  QPainter painter(this);
  renderer_.render(&painter, rect());
}

}  // namespace tavi::gui
