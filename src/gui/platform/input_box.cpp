/*
 * Asks one experience question in a modal text box over the active window and returns the typed
 * text as UTF-8.
 */
#include "gui/platform/input_box.h"

#include <QApplication>
#include <QInputDialog>

#include "gui/platform/qt_text.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {

std::string InputBoxQuestions::ask(PairSide, std::string_view prompt, std::string_view title, std::string_view preset) {
  QInputDialog box(QApplication::activeWindow());
  box.setObjectName(QStringLiteral("inputBox"));
  box.setWindowModality(Qt::ApplicationModal);
  box.setInputMode(QInputDialog::TextInput);
  box.setWindowTitle(qs(title));
  box.setLabelText(qs(prompt));
  box.setTextValue(qs(preset));
  box.setOkButtonText(qs(captions::kOk));
  box.setCancelButtonText(qs(captions::kCancel));
  // A rejected box (Cancel, Esc, the close box) answers "", the same as a field left empty.
  if (box.exec() != QDialog::Accepted) return {};
  return utf8(box.textValue());
}

}  // namespace tavi::gui
