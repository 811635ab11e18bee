#pragma once
// The ring that shows which control has the keyboard focus, in every window of the
// program: kWidth pixels wide around the control, in a colour that keeps a contrast of
// at least 3:1 against the background it lies on (core/platform/colour_contrast.h).
// Where the control touches its window's edge the ring lies inside the control there.
// Only the screen shows it: a window recorded as a picture or written to a PDF, as a
// printout is, leaves it out.
#include <QPointer>
#include <QWidget>

class QApplication;

namespace tavi::gui {

class FocusRing final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 3;

  // From now on the ring follows the focus of the whole application.
  static void followFocus(QApplication& app);

  // Around `control`, which lies on the ring's parent.
  FocusRing(QWidget& parent, QWidget& control);
  // Places and colours the ring for where the control is now.
  void fit();
  QColor colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<QWidget> control_;
  QColor colour_;
};

}  // namespace tavi::gui
