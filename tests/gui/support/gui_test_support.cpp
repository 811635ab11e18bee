/*
 * Implements the test doubles and window helpers declared in the header. Each scripted double pops
 * queued answers front first, records every call, and falls back to a fixed answer once its queue
 * is empty. TestServices and StoreTestServices bind the doubles into one ProgramServices through
 * doublesWith, which captures the owning TestServices by reference, so those services are valid
 * only while it lives. ModalScript polls for the active modal window and hands each new one to the
 * next queued action. The key, tab and click helpers find controls by object name, and the PDF
 * helpers run pdftotext, pdfinfo, pdftoppm and pdfimages and parse what they print.
 */
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "core/entry/initials.h"
#include "core/platform/fixed_text.h"
#include "core/store/store_error.h"
#include "gui/entry/initial_window.h"
#include "gui/entry/person_entry_window.h"

namespace tavi::test {

// The box is recorded before any answer is chosen, so a test sees it even when the fallback
// answers; the focus is read from the application at that moment, not from the message.
gui::MessageAnswer ScriptedMessages::show(const gui::Message& message) {
  QWidget* focus = QApplication::focusWidget();
  shown.push_back({message.icon, message.text, focus ? focus->objectName() : QString(), message.buttons,
                   message.keepClear ? message.keepClear->objectName() : QString()});
  if (answers.empty()) {
    switch (message.buttons) {
      case gui::MessageButtons::Ok: return gui::MessageAnswer::Ok;
      case gui::MessageButtons::YesNo:
      case gui::MessageButtons::NoYes: return gui::MessageAnswer::Yes;
      case gui::MessageButtons::RetryCancel: return gui::MessageAnswer::Cancel;
    }
  }
  // A scripted answer is returned whatever buttons the box has; it is not checked against them.
  gui::MessageAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

// Only save dialogs add to proposed, so proposed and titles line up entry for entry only when
// every dialog is a save.
std::optional<gui::ChosenFile> ScriptedFileDialogs::saveFile(const QString& title, const QString& suggested,
                                                             const QStringList&) {
  proposed << suggested;
  return next(title);
}

std::optional<gui::ChosenFile> ScriptedFileDialogs::openFile(const QString& title, const QStringList&) {
  return next(title);
}

// Both dialogs share this path: the title is recorded even when the script is empty. An empty
// script and a queued nullopt both return nullopt.
std::optional<gui::ChosenFile> ScriptedFileDialogs::next(const QString& title) {
  titles << title;
  if (answers.empty()) return std::nullopt;
  std::optional<gui::ChosenFile> answer = answers.front();
  answers.pop_front();
  return answer;
}

// The top-level window's name is recorded, not the widget passed, so printing any part of a window
// counts against that window.
void RecordingPrinter::PrintWindow(QWidget& window, const QList<QWidget*>& buttons) {
  Call call{window.window()->objectName(), {}};
  for (QWidget* b : buttons) call.buttons.append(b->objectName());
  calls.push_back(call);
  for (QWidget* b : buttons) b->setVisible(true);  // as a printout leaves them
}

// Only the settings are kept; the grid itself is not inspected.
void RecordingPrinter::PrintGrid(gui::SpreadGrid&, const gui::GridPrintSettings& settings) {
  gridPrints.push_back(settings);
}

void RecordingPrinter::SaveReport(QWidget& window, const Reading&) {
  reportsFrom.append(window.window()->objectName());
}

// The views are copied into owned strings, because a string_view does not keep its text alive
// after the call.
std::string ScriptedQuestions::ask(PairSide person, std::string_view prompt, std::string_view title,
                                   std::string_view preset) {
  asked.push_back({person, std::string(prompt), std::string(title), std::string(preset)});
  if (answers.empty()) return "0";
  std::string answer = answers.front();
  answers.pop_front();
  return answer;
}

// With failure set, this throws before touching rows, so a failed write adds nothing. A person's
// place is its 1-based index in this call: two persons give rows (1, surname) and (2, surname),
// and the next call starts again at 1.
void RecordingChartRows::writeChartRows(std::span<const ChartedPerson> persons) {
  if (!failure.empty()) throw StoreError(StoreError::Kind::ReadOnly, failure);
  for (std::size_t i = 0; i < persons.size(); ++i)
    rows.emplace_back(static_cast<int>(i + 1), std::string(trimTrailingBlanks(persons[i].person.surname)));
}

namespace {

// The services of the doubles, the chart rows written where given.
gui::ProgramServices doublesWith(TestServices& t, ChartRowSink& chartRows) {
  // The endProgram lambda and the results and files pointers refer to t, so the returned services
  // must not be used after t is destroyed.
  return {
      .state = t.state,
      .folders = singleFolder(t.folder.str()),
      .messages = t.messages,
      .help = t.help,
      .placements = t.placements,
      .printer = t.printer,
      .questions = t.questions,
      .chartRows = chartRows,
      .images = t.images,
      .endProgram = [&t] { ++t.endProgramCalls; },
      .results = &t.results,
      .files = &t.files,
  };
}

}  // namespace

// services is declared after every double, so they are all constructed before doublesWith reads
// them; then the two year files are written into the fresh folder.
TestServices::TestServices() : services(doublesWith(*this, rows)) {
  for (int year : {1962, 1969}) writeYearFile(folder.data(), year, wholeYear(year));
}

// The store-backed chartRows replaces t.rows, so chart rows go into the store; it is declared
// after store, so it binds to an already constructed store.
StoreTestServices::StoreTestServices() : services(doublesWith(t, chartRows)) {
  store.openFile(t.folder.addEmptyStore());
}

// Takes column 0 of each row of the table for the initial, trimming blanks from both ends.
QStringList StoreTestServices::surnames(std::string_view initial) {
  QStringList names;
  StoredList list = store.DataListSet(initial);
  for (std::size_t i = 0; i < list.size(); ++i) names << QString::fromStdString(std::string(list.cell(i, 0))).trimmed();
  return names;
}

// The fixture's own widget becomes the main window before any result window can open.
ResultWindowsFixture::ResultWindowsFixture() { t.services.mainWindow = &mainWindow; }

// Sending the posted DeferredDelete events runs any deletions that closing deferred, while the
// fixture's members still exist.
ResultWindowsFixture::~ResultWindowsFixture() {
  t.results.CloseResultWindows();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A copy is composed and shared read-only, so `reading` keeps what the test set and can be changed
// before the next open.
QWidget* ResultWindowsFixture::open(gui::ResultWindowKind kind) {
  Reading shown = reading;
  composeReadingTexts(shown);
  t.results.setReading(std::make_shared<const Reading>(std::move(shown)));
  t.results.open(kind);
  return t.results.window(kind);
}

// Deferred deletes are flushed first, so a window that was closed but not yet deleted does not
// count as loaded.
bool ResultWindowsFixture::noneLoaded() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return std::ranges::none_of(gui::kResultWindowDesigns,
                              [this](const gui::ResultWindowDesign& design) { return t.results.window(design.kind); });
}

// The timer starts polling every 5 ms from construction, so the script must exist before the code
// that opens a modal window runs.
ModalScript::ModalScript() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
  timer_.start();
}

// Returns itself so actions can be chained in the order the modal windows will come up.
ModalScript& ModalScript::then(std::function<void(QWidget&)> action) {
  actions_.push_back(std::move(action));
  return *this;
}

void ModalScript::poll() {
  // A program under the busy cursor takes no clicks: a window still loading is answered
  // once it is done.
  if (QApplication::overrideCursor()) return;
  QWidget* modal = QApplication::activeModalWidget();
  // The scripted property marks a window already handled, so a modal window that stays up across
  // several polls gets only one action.
  if (!modal || !modal->isVisible() || modal->property("scripted").toBool()) return;
  modal->setProperty("scripted", true);
  seen.append(modal->objectName());
  // Rejecting a QDialog ends its modal loop so the test can go on; a modal widget that is not a
  // QDialog is only noted.
  if (actions_.empty()) {
    unexpected.append(modal->objectName());
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    return;
  }
  auto action = std::move(actions_.front());
  actions_.pop_front();
  // Run after this poll returns, so a modal window the action opens is polled in turn.
  QTimer::singleShot(0, modal, [action = std::move(action), modal] { action(*modal); });
}

// The result of the wait is discarded, so activate never fails a test by itself.
void activate(QWidget& window) {
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  (void)QTest::qWaitForWindowActive(&window);
}

// With nothing focused, the key goes to the window. The focus is read again after the key, so the
// result names where the key moved it.
QString keyOnFocus(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focused = window.focusWidget();
  QTest::keyClick(focused ? focused : &window, key, modifiers);
  focused = window.focusWidget();
  return focused ? focused->objectName() : QString();
}

// Stops before the starting widget would be listed twice. Example: fields a, b, c with a focused
// give a, b, c, because the fourth Tab lands on a and breaks. With no cycle, at most limit presses
// are made.
QStringList tabCycle(QWidget& window, int limit) {
  QWidget* start = window.focusWidget();
  QStringList visited{start ? start->objectName() : QString()};
  for (int i = 0; i < limit; ++i) {
    QString next = keyOnFocus(window, Qt::Key_Tab);
    if (window.focusWidget() == start) break;
    visited << next;
  }
  return visited;
}

// A missing button is reported through qFail instead of being dereferenced; qFail does not return
// from the calling test function.
void click(const QWidget& window, const QString& name) {
  auto* button = window.findChild<QAbstractButton*>(name);
  if (!button)
    QTest::qFail(qPrintable(QStringLiteral("no button ") + name), __FILE__, __LINE__);
  else
    button->click();
}

// Any window that is not an InitialWindow is treated as a person entry window.
void pressNext(QWidget& window) {
  if (qobject_cast<gui::InitialWindow*>(&window))
    click(window, gui::InitialWindow::kNextButton);
  else
    click(window, gui::PersonEntryWindow::kNextButton);
}

// Returns an empty name when no initial has that kana.
QString kanaButton(std::string_view kana) {
  for (const Initial& initial : kInitials)
    if (initial.kana == kana) return gui::InitialWindow::kanaButtonName(initial.optionNumber);
  return {};
}

// The button name is looked up once, when the action is made, not when it runs.
std::function<void(QWidget&)> pickInitial(std::string_view kana) {
  return [option = kanaButton(kana)](QWidget& w) {
    childNamed<QAbstractButton>(w, option)->click();
    pressNext(w);
  };
}

// Each code point is sent as its own press and release, with Key_unknown and the character as
// text. toUcs4 keeps surrogate pairs together as one character, so widgets receive each character
// whole as typed text.
void typeText(QWidget& widget, const QString& text) {
  for (char32_t c : text.toUcs4()) {
    QString character = QString::fromUcs4(&c, 1);
    QTest::sendKeyEvent(QTest::Press, &widget, Qt::Key_unknown, character, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, &widget, Qt::Key_unknown, character, Qt::NoModifier);
  }
}

namespace {

// Returns empty when the tool fails to start, runs past 30 seconds or exits non-zero, so callers
// cannot tell these cases from a tool that printed nothing.
QString runTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString withoutBlanks(QString text) {
  // The pattern is static, so it is compiled once. The Unicode option lets \s match non-ASCII
  // spaces such as U+3000.
  static const QRegularExpression blanks(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
  return text.remove(blanks);
}

// A page of 0 or less omits -f and -l, so every page is read; "-" sends the text to standard
// output.
QString pdfText(const QString& path, int page, PdfTextOrder order) {
  QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
  if (order == PdfTextOrder::AsDrawn) arguments << QStringLiteral("-raw");
  if (page > 0)
    arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  return runTool(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

// Takes the digits after "Pages:"; when there is no match, including when the tool fails, the
// result is 0.
int pdfPageCount(const QString& path) {
  auto match =
      QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(runTool(QStringLiteral("pdfinfo"), {path}));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// -singlefile makes pdftoppm write prefix.png without a page suffix. The image is loaded before
// the temporary folder is removed on return; a failed run leaves a null QImage.
QImage pdfPageImage(const QString& path, int page, int dpi) {
  QTemporaryDir folder;
  const QString prefix = folder.filePath(QStringLiteral("page"));
  runTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(dpi),
           QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), path, prefix});
  return QImage(prefix + QStringLiteral(".png"));
}

// Each line is split at its first colon, and the value is trimmed: "Pages:   5" gives Pages → "5".
// Lines without a colon, or with one in the first position, are skipped.
QMap<QString, QString> pdfInfo(const QString& path) {
  QMap<QString, QString> info;
  const QString text = runTool(QStringLiteral("pdfinfo"), {path});
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon > 0) info.insert(line.left(colon), line.mid(colon + 1).trimmed());
  }
  return info;
}

// Every listing line ends in a newline, so two images give four lines, and 4 − 2 = 2.
int pdfImageCount(const QString& path) {
  QString list = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
  if (list.isEmpty()) return -1;
  return static_cast<int>(list.count(QLatin1Char('\n'))) - 2;  // below the two heading lines
}

}  // namespace tavi::test
