#include "gui/platform/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEngine>
#include <QPainter>

#include "core/platform/colour_contrast.h"

namespace tavi::gui {
namespace {

Rgb rgb(const QColor& colour) {
  return {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
          static_cast<uint8_t>(colour.blue())};
}

Rgb backgroundOf(const QWidget& widget) { return rgb(widget.palette().color(widget.backgroundRole())); }

// The band kWidth pixels wide along the inside of `r`.
QRegion band(const QRect& r) {
  const int w = FocusRing::kWidth;
  return QRegion(r).subtracted(QRegion(r.adjusted(w, w, -w, -w)));
}

// Keeps one ring around the focused control, wherever the focus goes.
class FocusFollower final : public QObject {
 public:
  explicit FocusFollower(QApplication& app) : QObject(&app) {
    setObjectName(QStringLiteral("focusFollower"));
    connect(&app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == control_ && ring_) {
      switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize: ring_->fit(); break;
        case QEvent::Show: ring_->show(); break;
        case QEvent::Hide: ring_->hide(); break;
        default: break;
      }
    }
    return false;
  }

 private:
  void follow(QWidget* focused) {
    if (control_) control_->removeEventFilter(this);
    control_ = focused;  // the control itself: the inner parts of a combo box pass the focus on to it
    if (!control_ || control_->isWindow()) {
      if (ring_) ring_->hide();
      return;
    }
    delete ring_;  // a ring belongs to one control
    ring_ = new FocusRing(*control_->parentWidget(), *control_);
    control_->installEventFilter(this);
    ring_->setVisible(control_->isVisible());
  }

  QPointer<QWidget> control_;
  QPointer<FocusRing> ring_;
};

}  // namespace

void FocusRing::followFocus(QApplication& app) {
  if (!app.findChild<FocusFollower*>(QStringLiteral("focusFollower"), Qt::FindDirectChildrenOnly))
    new FocusFollower(app);
}

FocusRing::FocusRing(QWidget& parent, QWidget& control) : QWidget(&parent), control_(&control) {
  setObjectName(QStringLiteral("focusRing"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  fit();
}

void FocusRing::fit() {
  if (!control_) return;
  const QRect around = control_->geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth);
  const QRect shown = around.intersected(parentWidget()->rect());
  // Cut by the window's edge, the ring lies on the control there.
  Rgb c = shown == around ? focusRingColour({backgroundOf(*parentWidget())})
                          : focusRingColour({backgroundOf(*parentWidget()), backgroundOf(*control_)});
  colour_ = QColor(c.red, c.green, c.blue);
  setGeometry(shown);
  setMask(band(rect()));
  raise();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  switch (painter.paintEngine()->type()) {
    case QPaintEngine::Picture:
    case QPaintEngine::Pdf:
    case QPaintEngine::SVG: return;  // a printout or a recording of the window
    default: break;
  }
  for (const QRect& part : band(rect())) painter.fillRect(part, colour_);
}

}  // namespace tavi::gui
