#pragma once
// Choosing a file to write or to read. Windows reach the dialogs through this interface
// so tests can answer them.
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace tavi::gui {

struct ChosenFile {
  QString path;
  int filter = 0;  // which of the offered kinds the user chose, from 0
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // A file to write, proposed as `proposed`; nullopt when the user cancelled.
  virtual std::optional<ChosenFile> saveFile(const QString& title, const QString& proposed,
                                             const QStringList& filters) = 0;
  // An existing file to read; nullopt when the user cancelled.
  virtual std::optional<ChosenFile> openFile(const QString& title, const QStringList& filters) = 0;
};

// A file in the user's documents folder named by the prefix, today's date and the suffix.
QString proposedDocumentName(std::string_view prefix, const char* suffix);

// Qt's own file dialog, modal over the active window, in the program's language.
class QtFileDialogs final : public FileDialogs {
 public:
  std::optional<ChosenFile> saveFile(const QString& title, const QString& proposed,
                                     const QStringList& filters) override;
  std::optional<ChosenFile> openFile(const QString& title, const QStringList& filters) override;
};

}  // namespace tavi::gui
