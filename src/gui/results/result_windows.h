#pragma once
// The result windows of the current reading (Form6, Form7, Form10, Form17).
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>

namespace tavi::gui {

class ResultWindows {
 public:
  // Keeps track of a loaded result window by its object name; closing it unloads (deletes) it.
  void add(QWidget& window);

  // The loaded window of that name, or null.
  QWidget* window(const QString& name) const;

  // Unloads Form6, Form7, Form10 and Form17 in this order, ignoring any that is not loaded.
  void CloseResultWindows();

 private:
  std::map<QString, QPointer<QWidget>> windows_;
};

}  // namespace tavi::gui
