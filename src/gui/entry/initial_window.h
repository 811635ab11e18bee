#pragma once
// The initial selection Form15: the 44 kana of the kana chart; "次へ" hands back the
// romaji code of the picked one in currentInitial. "終了" ends the program; the close
// box goes back to the menu.
#include <QString>

#include "gui/forms/chain_window.h"

class QButtonGroup;
class QLineEdit;

namespace tavi::gui {

class InitialWindow final : public ChainWindow {
  Q_OBJECT

 public:
  // Loads the window: placement, then the prompt from initialPromptLabel. No kana is picked.
  InitialWindow(ProgramServices& services, QWidget& mainWindow);

 private:
  void next();

  QButtonGroup* kana_;
  QLineEdit* prompt_;
};

}  // namespace tavi::gui
