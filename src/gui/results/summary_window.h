#pragma once
// The summary reading window Form17: for each side the degree of liking as a number,
// a sentence and a face picture, and a graded phrase for seven aspects. Closing it in
// any way brings the main menu back and unloads every result window.
#include <QPointer>
#include <QWidget>

#include "gui/shell/program_services.h"

class QLabel;
class QPushButton;

namespace tavi::gui {

class SummaryWindow final : public QWidget {
  Q_OBJECT

 public:
  // Loads the window: placement, then every box and picture from the reading state.
  SummaryWindow(ProgramServices& services, QWidget& mainWindow);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void fill();
  QWidget* box(const char* name, QRect place, bool multiLine = false);
  void setBoxText(const char* name, const QString& text);
  void setPicture(QLabel* image, std::string_view key);
  QPushButton* button(const char* name, std::string_view caption, QRect place);

  ProgramServices& services_;
  QPointer<QWidget> mainWindow_;
  QLabel* image1_;
  QLabel* image2_;
  QList<QWidget*> printHidden_;
};

}  // namespace tavi::gui
