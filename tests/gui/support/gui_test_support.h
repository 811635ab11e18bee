#pragma once
// Doubles of the platform services and a driver for modal windows, for tests that
// run the real windows offscreen.
#include <QAction>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/chart/chart_rows.h"
#include "core/pair/compute_reading.h"
#include "core/settings/window_placement.h"
#include "core/store/dbase.h"
#include "core/store/store_chart_rows.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/menu_kit.h"
#include "gui/forms/program_services.h"
#include "gui/forms/reading_state.h"
#include "gui/platform/file_dialogs.h"
#include "gui/platform/help_viewer.h"
#include "gui/platform/image_list.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/spread_grid.h"
#include "gui/platform/window_printer.h"
#include "gui/results/result_windows.h"
#include "map_placement_store.h"
#include "program_folder.h"
#include "year_data_fixture.h"

namespace tavi::test {

// Answers message boxes from a script (OK, Yes for questions, Cancel for a retry, when
// it runs out)
// and remembers what was shown and where the focus was at that moment.
class ScriptedMessages final : public gui::MessageBoxes {
 public:
  struct Shown {
    gui::MessageIcon icon;
    QString text;
    QString focus;  // object name of the focused widget when the box came up
    gui::MessageButtons buttons;
    QString keepClear;  // object name of the control the box leaves in view
  };
  gui::MessageAnswer show(const gui::Message& message) override;

  std::vector<Shown> shown;
  std::deque<gui::MessageAnswer> answers;
};

// Answers file dialogs from a script (cancelled when it runs out) and remembers their titles.
class ScriptedFileDialogs final : public gui::FileDialogs {
 public:
  std::optional<gui::ChosenFile> saveFile(const QString& title, const QString& proposed,
                                          const QStringList& filters) override;
  std::optional<gui::ChosenFile> openFile(const QString& title, const QStringList& filters) override;

  std::deque<std::optional<gui::ChosenFile>> answers;
  QStringList titles;
  QStringList proposed;

 private:
  std::optional<gui::ChosenFile> next(const QString& title);
};

class RecordingHelp final : public gui::HelpTopics {
 public:
  void ShowHelpTopic(int16_t topic) override { topics.push_back(topic); }
  std::vector<int> topics;
};

// Records what would be printed and leaves the buttons visible, as a printout does.
class RecordingPrinter final : public gui::WindowPrinter {
 public:
  struct Call {
    QString window;  // the object name of the printed widget's window
    QStringList buttons;
  };
  void PrintWindow(QWidget& window, const QList<QWidget*>& buttons) override;
  void PrintGrid(gui::SpreadGrid& grid, const gui::GridPrintSettings& settings) override;
  void SaveReport(QWidget& window, const Reading& reading) override;
  std::vector<Call> calls;
  std::vector<gui::GridPrintSettings> gridPrints;
  QStringList reportsFrom;  // the object names of the windows the report was saved from
};

class ScriptedQuestions final : public ExperienceQuestions {
 public:
  struct Asked {
    PairSide person;
    std::string prompt, title, preset;
  };
  std::string ask(PairSide person, std::string_view prompt, std::string_view title, std::string_view preset) override;
  std::vector<Asked> asked;
  std::deque<std::string> answers;  // "0" when it runs out
};

// The rows a stored reading writes: the person's place in its write (1, 2) and surname.
// With a failure set, every write throws it and records nothing, as a store that cannot
// write does.
class RecordingChartRows final : public ChartRowSink {
 public:
  void writeChartRows(std::span<const ChartedPerson> persons) override;
  std::vector<std::pair<int, std::string>> rows;
  std::string failure;
};

// Every service as a double, over a fresh program folder with year data for the
// sample persons of the entry windows (1962 and 1969).
struct TestServices {
  TestServices();

  ReadingState state;
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  RecordingHelp help;
  MapPlacementStore placements;
  RecordingPrinter printer;
  ScriptedQuestions questions;
  RecordingChartRows rows;
  gui::ImageList images;
  gui::ResultWindows results{services};
  ProgramFolder folder;
  int endProgramCalls = 0;
  gui::ProgramServices services;
};

// The doubles over a real, empty store file "Tavi.db" in the program folder, named by its
// settings: the services write chart rows into it.
struct StoreTestServices {
  StoreTestServices();

  // The listed surnames of a table, blanks trimmed, in stored order.
  QStringList surnames(std::string_view initial);

  TestServices t;
  DBase store;
  StoreChartRows chartRows{store};
  gui::ProgramServices services;
};

// The result windows of a reading over the doubles, with a stand-in main window.
struct ResultWindowsFixture {
  ResultWindowsFixture();
  ~ResultWindowsFixture();  // unloads every result window

  // Opens the window as its button does, on `reading` as it is now with its texts composed,
  // and returns it.
  QWidget* open(gui::ResultWindowKind kind);
  // True when no result window is loaded any more, once pending deletes have run.
  bool noneLoaded();

  TestServices t;
  Reading reading;  // what a window shows that is loaded next: persons, scores, compatibility
  QWidget mainWindow;
};

// Runs one action on each modal window as it comes up, in order, once the program is not
// busy (no busy cursor). A modal window nobody expected is rejected and noted, so a test
// never hangs on it.
class ModalScript {
 public:
  ModalScript();
  ModalScript& then(std::function<void(QWidget&)> action);
  bool done() const { return actions_.empty(); }

  QStringList seen;        // object names of the modal windows, in order
  QStringList unexpected;  // modal windows that came after the script ran out

 private:
  void poll();
  std::deque<std::function<void(QWidget&)>> actions_;
  QTimer timer_;
};

// Runs a modal window of the chain (its run()) with one action on it, and returns what
// the run returned.
template <class Window>
auto runModal(Window& window, std::function<void(QWidget&)> action) {
  ModalScript script;
  script.then(std::move(action));
  return window.run();
}

// A control's object name, from the window's control table.
template <class Widget>
QString nameOf(const gui::Control<Widget>& control) {
  return QString::fromLatin1(control.name.data(), static_cast<qsizetype>(control.name.size()));
}

// The object names of controls, in the order given (a tab chain, say).
template <class... Widgets>
QStringList namesOf(const gui::Control<Widgets>&... controls) {
  return {nameOf(controls)...};
}

// A window's control from its table, as the control's own class or as T.
template <class T = void, class Widget>
auto* child(const QWidget& window, const gui::Control<Widget>& control) {
  using Found = std::conditional_t<std::is_void_v<T>, Widget, T>;
  return window.findChild<Found*>(nameOf(control));
}

// The object name of a menu item or pull-down menu, from the window's menu table.
template <class Window>
QString nameOf(const gui::MenuItem<Window>& item) {
  return QString::fromLatin1(item.name.data(), static_cast<qsizetype>(item.name.size()));
}
template <class Window>
QString nameOf(const gui::PullDownMenu<Window>& menu) {
  return QString::fromLatin1(menu.name.data(), static_cast<qsizetype>(menu.name.size()));
}

// A window's menu item (a command or separator) and pull-down menu, from its menu table.
template <class Window>
QAction* action(const QWidget& window, const gui::MenuItem<Window>& item) {
  return window.findChild<QAction*>(nameOf(item));
}
template <class Window>
QMenu* menu(const QWidget& window, const gui::PullDownMenu<Window>& menu) {
  return window.findChild<QMenu*>(nameOf(menu));
}

// A control whose object name comes from a table of names rather than of controls.
template <class T = QWidget>
T* childNamed(const QWidget& window, const QString& name) {
  return window.findChild<T*>(name);
}

// Makes the window the active one so focus events arrive (offscreen too).
void activate(QWidget& window);

// Presses a key on the window's focused widget; the object name of the widget focused after it.
QString keyOnFocus(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The object names of the controls Tab visits from the focused one until the focus comes
// back to it (at most `limit` presses), the focused one first.
QStringList tabCycle(QWidget& window, int limit = 40);

// Clicks the named button of a window.
void click(const QWidget& window, const QString& name);
template <class Widget>
void click(const QWidget& window, const gui::Control<Widget>& button) {
  click(window, nameOf(button));
}

// "次へ" of an entry or initial window, with what it holds.
void pressNext(QWidget& window);
// The object name of the initial window's option button of a kana ("し").
QString kanaButton(std::string_view kana);
// Picks a kana of the initial window ("し") and presses "次へ".
std::function<void(QWidget&)> pickInitial(std::string_view kana);

// Types text into the focused widget as key presses that carry it (Japanese included).
void typeText(QWidget& widget, const QString& text);

// The text without any blank (U+3000 too): pdftotext breaks lines and separates cells with
// blanks where the texts have none.
QString withoutBlanks(QString text);
// The text of a PDF file (all pages, or the one page given, from 1), as pdftotext reads it:
// in the order its layout suggests, or in the order the file draws it.
enum class PdfTextOrder { Layout, AsDrawn };
QString pdfText(const QString& path, int page = 0, PdfTextOrder order = PdfTextOrder::Layout);
// The number of pages of a PDF file, as pdfinfo reads it; 0 when it cannot be read.
int pdfPageCount(const QString& path);
// The number of raster images in a PDF file, as pdfimages lists them; -1 when it cannot be read.
int pdfImageCount(const QString& path);
// A page of a PDF file (from 1) as pdftoppm draws it at `dpi`; null when it cannot be read.
QImage pdfPageImage(const QString& path, int page, int dpi);
// The information pdfinfo gives ("Title", "Author", "CreationDate", ...) by name.
QMap<QString, QString> pdfInfo(const QString& path);

}  // namespace tavi::test
