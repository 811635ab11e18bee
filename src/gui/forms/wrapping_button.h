#pragma once
// A command button whose caption wraps onto further lines when it is wider than the
// button, as the long captions of the list window need.
#include <QPushButton>

namespace tavi::gui {

class WrappingButton final : public QPushButton {
  Q_OBJECT

 public:
  explicit WrappingButton(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavi::gui
