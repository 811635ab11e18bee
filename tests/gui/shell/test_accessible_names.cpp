// What a screen reader finds in every window: each top-level window reports the role of
// a window or dialog with its caption, every focusable control has a name, and the
// grids' columns have headings. Walks the accessible tree Qt gives the reader.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/fixed_text.h"
#include "core/store/stored_chart_row.h"
#include "gui/entry/initial_window.h"
#include "gui/entry/person_entry_window.h"
#include "gui/platform/accessibility_roles.h"
#include "gui/platform/help_viewer.h"
#include "gui/platform/input_box.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/qt_text.h"
#include "gui/results/summary_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/splash_window.h"
#include "gui/store/data_creation_window.h"
#include "gui/store/ranking_window.h"
#include "gui/store/stored_records_window.h"
#include "gui_test_support.h"
#include "person_field_controls.h"

using namespace tavi;

namespace {

// Labels a node for a fault list by its object's name, or by its class name when the name is
// empty, followed by the numeric role, for example "QLineEdit (role N)". A node without an object
// gets an empty label and only the role.
QString describe(QAccessibleInterface& iface) {
  QObject* object = iface.object();
  QString name = object ? object->objectName() : QString();
  return QStringLiteral("%1 (role %2)")
      .arg(name.isEmpty() && object ? object->metaObject()->className() : name)
      .arg(int(iface.role()));
}

// The headings of a grid's columns, as the reader tells them with each cell.
QStringList columnHeadings(QAccessibleTableInterface& table) {
  // columnDescription is the heading text that Qt reads with each cell of that column.
  QStringList headings;
  for (int column = 0; column < table.columnCount(); ++column) headings << table.columnDescription(column);
  return headings;
}

// Every focusable control below iface without a name, every name padded with blanks and
// every option button outside a named group; the cells of a grid are its contents, not
// controls, and may be blank.
void findNameless(QAccessibleInterface& iface, QStringList& nameless) {
  // Runs three independent checks on each child, so one child can add up to three entries. A
  // focusable child must have a name that is not blank after trimming. Any name must equal its
  // trimmed form. A radio button's direct parent must be a Grouping node with a non-empty name.
  // Null children are skipped, and the walk does not descend into a grid.
  for (int i = 0; i < iface.childCount(); ++i) {
    QAccessibleInterface* child = iface.child(i);
    if (!child) continue;
    const QString name = child->text(QAccessible::Name);
    if (child->state().focusable && name.trimmed().isEmpty()) nameless << describe(*child);
    if (name != name.trimmed()) nameless << describe(*child) + QStringLiteral(" padded");
    if (child->role() == QAccessible::RadioButton &&
        (iface.role() != QAccessible::Grouping || iface.text(QAccessible::Name).isEmpty()))
      nameless << describe(*child) + QStringLiteral(" ungrouped");
    // A grid's cells are not walked, because blank cells are content rather than nameless
    // controls.
    if (!child->tableInterface()) findNameless(*child, nameless);
  }
}

// What is wrong with a window for a screen reader; empty when nothing is.
QStringList faults(QWidget& window) {
  QStringList found;
  // The faults are collected, not stopped at the first, so one failure message shows everything
  // wrong with the window.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
  if (!iface) return {QStringLiteral("no accessible interface")};
  // A message box is an alert, the kind of dialog a reader reads out at once.
  const QAccessible::Role role = iface->role();
  if (role != QAccessible::Window && role != QAccessible::Dialog && role != QAccessible::AlertMessage)
    found << QStringLiteral("window role %1").arg(int(iface->role()));
  // An empty caption is a fault even when the accessible name matches it.
  if (iface->text(QAccessible::Name) != window.windowTitle() || window.windowTitle().isEmpty())
    found << QStringLiteral("window named \"%1\"").arg(iface->text(QAccessible::Name));
  QStringList nameless;
  findNameless(*iface, nameless);
  if (!nameless.isEmpty()) found << QStringLiteral("nameless: ") + nameless.join(QStringLiteral(", "));
  return found;
}

}  // namespace

// Three fixtures are rebuilt for every test in init and dropped in cleanup, so no test sees
// another's windows or store records.
class TestAccessibleNames : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StoreTestServices> s_;
  std::unique_ptr<test::ResultWindowsFixture> r_;
  std::unique_ptr<QWidget> main_;

  // Takes the first SpreadGrid found under the window and returns its table interface. Returns
  // null when the grid has no accessible interface or that interface is not a table.
  QAccessibleTableInterface* grid(QWidget& window) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window.findChild<gui::SpreadGrid*>());
    return iface ? iface->tableInterface() : nullptr;
  }

 private slots:
  void initTestCase() {
    gui::installProgramLooks(*qApp);
    // Applied once for all tests. The roles the checks expect, such as Graphic for the faces, come
    // from these installed roles.
    gui::installAccessibilityRoles();
  }

  // The reading names both persons so the result windows have headings to show. A liking total of
  // 99 gives the face description checked later. One stored woman, 佐藤 花子 under "KA", makes the
  // list windows have a row.
  void init() {
    s_ = std::make_unique<test::StoreTestServices>();
    main_ = std::make_unique<QWidget>();
    r_ = std::make_unique<test::ResultWindowsFixture>();
    Reading& reading = r_->reading;
    reading.person1.surname = fixedText("山田");
    reading.person1.givenName = fixedText("太郎");
    reading.person2.surname = fixedText("川口");
    reading.person2.givenName = fixedText("花子");
    reading.scores12.likingTotal = 99;  // 相手をやや好きです
    PersonEntry stored;
    stored.surname = fixedText("佐藤");
    stored.givenName = fixedText("花子");
    s_->store.appendRecord("KA", chartRow(stored, ChartRecord{}));
  }

  void cleanup() {
    // Released in the reverse order of init, so objects made later go first, before the objects
    // they were given.
    r_.reset();
    main_.reset();
    s_.reset();
  }

  void everyWindowIsNamedWithEveryFocusableControl() {
    gui::ProgramServices& services = s_->services;
    using Open = std::function<std::unique_ptr<QWidget>()>;
    // Each entry pairs the objectName the window must carry with a factory. The windows are opened
    // one at a time in the loop below, so each is destroyed before the next opens.
    std::vector<std::pair<std::string_view, Open>> windows = {
        {"Form11", [&] { return std::make_unique<gui::MainWindow>(services); }},
        {"Form1", [&] { return std::make_unique<gui::PersonEntryWindow>(PairSide::First, services, *main_); }},
        {"Form2", [&] { return std::make_unique<gui::PersonEntryWindow>(PairSide::Second, services, *main_); }},
        {"Form15", [&] { return std::make_unique<gui::InitialWindow>("", services, *main_); }},
        {"Form12",
         [&] {
           auto list = std::make_unique<gui::StoredRecordsWindow>("KA", services, s_->store, *main_);
           list->load();
           return list;
         }},
        {"frmInputTavi", [&] { return std::make_unique<gui::DataCreationWindow>(services, s_->store); }},
        {"frmRanking",
         [&] {
           gui::StoredPersonPick pick;  // a man, whom the stored woman is ranked for
           pick.record.person.surname = fixedText("山田");
           pick.record.person.sex = kMale;
           auto ranking =
               std::make_unique<gui::RankingWindow>(services, s_->store, std::move(pick), ExperienceAnswers{});
           ranking->rank();
           return ranking;
         }},
        {"helpViewer", [] { return std::make_unique<gui::HelpViewer>(); }},
        {"frmSplash", [] { return std::make_unique<gui::SplashWindow>(); }},
    };
    // The result windows are added from the design table under each design's name. The unique_ptr
    // made here owns the window the fixture opens.
    for (const gui::ResultWindowDesign& design : gui::kResultWindowDesigns)
      windows.emplace_back(design.name,
                           [this, kind = design.kind] { return std::unique_ptr<QWidget>(r_->open(kind)); });
    for (const auto& [name, open] : windows) {
      std::unique_ptr<QWidget> window = open();
      // Delete-on-close is turned off because the unique_ptr owns the window; a window that
      // deleted itself would be freed twice.
      window->setAttribute(Qt::WA_DeleteOnClose, false);
      window->show();
      // The object name must match the listed name, for example "Form11" for the main window.
      QCOMPARE(window->objectName(), gui::qs(name));
      QStringList found = faults(*window);
      QVERIFY2(found.isEmpty(), qPrintable(gui::qs(name) + ": " + found.join("; ")));
    }
  }

  void messageAndInputBoxesAreDialogsWithNamedControls() {
    QStringList found;
    test::ModalScript script;
    // Runs on each modal as the script reaches it: it gathers the box's faults and rejects it so
    // the blocking call returns. Two checks are queued, one for the message box and one for the
    // input box.
    auto check = [&found](QWidget& box) {
      found << faults(box);
      if (auto* dialog = qobject_cast<QDialog*>(&box)) dialog->reject();
    };
    script.then(check).then(check);
    gui::QtMessageBoxes().show({gui::MessageIcon::Exclamation, QStringLiteral("データが不正です")});
    gui::InputBoxQuestions().ask(PairSide::First, "恋愛経験豊富なら１以上を入力してください。", "恋愛経験", "0");
    // The script must have used both of its steps, or one box never opened.
    QVERIFY(script.done());
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
  }

  // The detailed grid is headed by the persons' names, the list by its column headings.
  void gridColumnsHaveTheirHeadings() {
    QWidget* detailed = r_->open(gui::ResultWindowKind::Detailed);
    QAccessibleTableInterface* table = grid(*detailed);
    QVERIFY(table);
    // The detailed grid's first column is headed "項目", and the other two are the persons' surname
    // and given name joined by a blank, as set in init.
    QCOMPARE(columnHeadings(*table), QStringList({"項目", "山田 太郎", "川口 花子"}));

    gui::StoredRecordsWindow list("KA", s_->services, s_->store, *main_);
    table = grid(list);
    QVERIFY(table);
    // Only the first three headings are compared; the list has more columns after the birth year.
    QCOMPARE(columnHeadings(*table).mid(0, 3), QStringList({"姓", "名", "生年"}));
    QCOMPARE(QAccessible::queryAccessibleInterface(list.findChild<gui::SpreadGrid*>())->text(QAccessible::Name),
             QString("データ一覧"));
  }

  void valueBoxesAreNamedByHeadingAndPersonAndFacesTellTheLiking() {
    QWidget* summary = r_->open(gui::ResultWindowKind::Summary);
    // Reads the accessible name of the summary's child with the given box id.
    auto name = [summary](const auto& box) {
      return QAccessible::queryAccessibleInterface(test::child<QWidget>(*summary, box))->text(QAccessible::Name);
    };
    using Form17 = gui::SummaryWindow;
    QCOMPARE(name(Form17::kText9), QString("総合点（彼）"));
    QCOMPARE(name(Form17::kText10), QString("総合点（彼女）"));
    QCOMPARE(name(Form17::kSide1Boxes.looks), QString("容姿（彼）"));
    QCOMPARE(name(Form17::kSide2Boxes.looksScore), QString("容姿の点数（彼女）"));
    QCOMPARE(name(Form17::kText24), QString("姓（彼女）"));
    // The face is named by its side. Its description is the liking text that the total of 99 set
    // in init gives.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(test::child<QWidget>(*summary, Form17::kImage1));
    QCOMPARE(face->text(QAccessible::Name), QString("表情（彼）"));
    QCOMPARE(face->text(QAccessible::Description), QString("相手をやや好きです"));
    QCOMPARE(face->role(), QAccessible::Graphic);

    gui::PersonEntryWindow form2(PairSide::Second, s_->services, *main_);
    // An entry field is named by its question, which includes the ordinal of the person.
    QCOMPARE(QAccessible::queryAccessibleInterface(form2.field(EntryField::Surname))->text(QAccessible::Name),
             QString("2人目の名前の姓は？"));
  }

  // Option buttons sit in named groups; the initial window's box is named by its whole
  // sentence, the year field by the era chosen, the data-creation initial box by its question.
  void optionsAreGroupedAndBoxesNamedByTheirQuestions() {
    // Gives the name of the button's direct accessible parent when that parent is a Grouping node,
    // and an empty string otherwise, so a button outside a group fails the compare.
    auto groupOf = [](QWidget* button) {
      QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(button)->parent();
      return parent && parent->role() == QAccessible::Grouping ? parent->text(QAccessible::Name) : QString();
    };
    gui::PersonEntryWindow form1(PairSide::First, s_->services, *main_);
    QCOMPARE(groupOf(test::childNamed(form1, test::eraOption("平成"))), QString("生まれた年の年号"));
    QCOMPARE(groupOf(test::child(form1, test::bloodOption(kBloodO))), QString("血液型は？"));
    // Choosing the 平成 era renames the year field. The check shows the name follows the chosen era
    // and drops the earlier 昭和.
    test::childNamed<QRadioButton>(form1, test::eraOption("平成"))->click();
    const QString yearName =
        QAccessible::queryAccessibleInterface(form1.field(EntryField::Year))->text(QAccessible::Name);
    QVERIFY2(yearName.contains("平成") && !yearName.contains("昭和"), qPrintable(yearName));

    gui::InitialWindow form15(fixedText("山田"), s_->services, *main_);
    const auto kana = form15.findChildren<QRadioButton*>();
    // All 44 kana option buttons must be present and share the one group "頭文字".
    QCOMPARE(kana.size(), 44);
    for (QRadioButton* button : kana) QCOMPARE(groupOf(button), QString("頭文字"));
    QCOMPARE(QAccessible::queryAccessibleInterface(test::child<QWidget>(form15, gui::InitialWindow::kPrompt))
                 ->text(QAccessible::Name),
             QString("山田 の名前の姓の頭文字を選んでください。"));

    gui::DataCreationWindow creation(s_->services, s_->store);
    QAccessibleInterface* box =
        QAccessible::queryAccessibleInterface(test::child<QWidget>(creation, gui::DataCreationWindow::kInitialBox));
    QCOMPARE(box->role(), QAccessible::ComboBox);
    QCOMPARE(box->text(QAccessible::Name), QString("名前の姓の頭文字は？（英語大文字）"));
    // The initial box starts on "A" and reports that as its value.
    QCOMPARE(box->text(QAccessible::Value), QString("A"));
  }

  // The help is a document read line by line.
  void theHelpIsADocumentReadByLine() {
    gui::HelpViewer help;
    help.ShowHelpTopic(2);
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(help.findChild<QTextBrowser*>());
    QCOMPARE(document->role(), QAccessible::Document);
    QAccessibleTextInterface* text = document->textInterface();
    QVERIFY(text);
    // More than 1000 characters shows the topic's text was loaded. The first line must start at
    // offset 0, hold visible text and end before offset 200, so the reader gets lines rather than
    // one long run.
    QVERIFY(text->characterCount() > 1000);
    int start = -1, end = -1;
    const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, 0);
    QVERIFY2(!first.trimmed().isEmpty() && end < 200, qPrintable(first));
    int nextStart = -1, nextEnd = -1;
    text->textAfterOffset(0, QAccessible::LineBoundary, &nextStart, &nextEnd);
    // The second line starts exactly where the first ended, so no text falls between them.
    QCOMPARE(nextStart, end);
    QVERIFY(nextEnd > nextStart);
    help.close();
  }

  // Cells are named without their padding, numbered rows as rows, and no cell claims the
  // focus while a button has it.
  void gridCellsAreNamedPlainlyAndFocusedOnlyWithTheGrid() {
    gui::StoredRecordsWindow list("KA", s_->services, s_->store, *main_);
    list.load();
    list.show();
    test::activate(list);
    QAccessibleTableInterface* table = grid(list);
    QVERIFY(table);
    // The cell at row 0, column 0 holds the stored surname. Its name must be "佐藤" without any
    // padding.
    QAccessibleInterface* surname = table->cellAt(0, 0);
    QCOMPARE(surname->text(QAccessible::Name), QString("佐藤"));
    // Qt makes the row's header cell anew for each asking and leaves it to the asker.
    QAccessibleInterface* rowHeader = surname->tableCellInterface()->rowHeaderCells().value(0);
    QVERIFY(rowHeader);
    const QString rowName = rowHeader->text(QAccessible::Name);
    // The header cell's name is read first. Registering the cell gives it an id so
    // deleteAccessibleInterface can free it.
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(rowHeader));
    QCOMPARE(rowName, QString("1 行目"));

    // The grid takes the focus, so its current cell reports focused. Once the Tab focus moves to
    // the button, that same cell must no longer report focused, and it does again when the grid
    // takes the focus back.
    list.grid().takeFocus();
    QVERIFY(surname->state().focused);
    test::child<QWidget>(list, gui::StoredRecordsWindow::kCommand1)->setFocus(Qt::TabFocusReason);
    QVERIFY(!table->cellAt(0, 0)->state().focused);
    // The grid counts rows from 1, while the table interface counts from 0, so cell row 0 is
    // active row 1.
    QCOMPARE(list.grid().activeRow(), 1);
    list.grid().takeFocus();
    QVERIFY(table->cellAt(0, 0)->state().focused);
  }
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
