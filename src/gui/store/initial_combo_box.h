#pragma once
// The initial box of the data-creation window: an editable combo box over its list
// whose typed and committed characters go through KasiraKeyFilter; editing keys
// (Delete, arrows, Home, End) and shortcuts work as usual. The list never grows.
#include <QComboBox>

namespace tavi::gui {

class InitialComboBox final : public QComboBox {
  Q_OBJECT

 public:
  explicit InitialComboBox(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // Tells the input method that the box takes none (the attribute alone leaves an input
  // method such as fcitx5 composing in it).
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
};

}  // namespace tavi::gui
