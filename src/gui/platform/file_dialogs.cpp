/*
 * Runs Qt's file dialog to save or open. Both paths go through run, which makes the dialog
 * application-modal, offers the filters, and returns the first selected path with the index of the
 * chosen filter. proposedDocumentName builds a default path in the user's documents folder.
 */
#include "gui/platform/file_dialogs.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "gui/platform/qt_text.h"

namespace tavi::gui {
namespace {

std::optional<ChosenFile> run(QFileDialog& dialog, const QStringList& filters) {
  dialog.setObjectName(QStringLiteral("fileDialog"));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setNameFilters(filters);
  // Cancelling, or accepting with nothing selected, gives nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ChosenFile{dialog.selectedFiles().front(),
                    static_cast<int>(std::max<qsizetype>(filters.indexOf(dialog.selectedNameFilter()), 0))};
}

}  // namespace

std::optional<ChosenFile> QtFileDialogs::saveFile(const QString& title, const QString& proposed,
                                                  const QStringList& filters) {
  QFileDialog dialog(QApplication::activeWindow(), title, proposed);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile lets the user type the name of a file that does not yet exist.
  dialog.setFileMode(QFileDialog::AnyFile);
  return run(dialog, filters);
}

std::optional<ChosenFile> QtFileDialogs::openFile(const QString& title, const QStringList& filters) {
  QFileDialog dialog(QApplication::activeWindow(), title,
                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return run(dialog, filters);
}

QString proposedDocumentName(std::string_view prefix, const char* suffix) {
  // The date is in ISO form, year-month-day, so proposed names sort by date.
  return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
      .filePath(qs(prefix) + QDate::currentDate().toString(Qt::ISODate) + QString::fromLatin1(suffix));
}

}  // namespace tavi::gui
