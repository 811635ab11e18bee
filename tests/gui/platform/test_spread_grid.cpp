/*
 * Exercises the grid widget through two views of the same cells: its own API, where a row and a
 * column are selected first and then a text or number is set or read, all one-based, and its Qt
 * item model, whose indexes are zero-based. Helpers fill rows with known texts and read a column
 * back, and pdfText runs pdftotext on printed PDFs. The tests cover number formatting, text
 * storage under heavy rewriting, the grid's bounds, locking, hidden columns, row-change signals,
 * keyboard movement, row moves, an outside row source, batched view updates and printing with
 * headers, footers and a stop request.
 */
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "gui/platform/grid_row_source.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/spread_grid.h"
#include "gui_test_support.h"

using namespace tavi;

namespace {

// Rows of texts the test changes at will; two columns.
struct TableSource final : gui::GridRowSource {
  // Each pair is one row: first is source column 0, shown in grid column 1, and second is source
  // column 1, shown in grid column 2.
  std::vector<std::pair<std::string, std::string>> rows;
  std::size_t rowCount() const override { return rows.size(); }
  std::string_view text(std::size_t row, std::size_t column) const override {
    // Columns past the two stored read as an empty view rather than indexing past the pair.
    if (column > 1) return {};
    return column == 0 ? rows[row].first : rows[row].second;
  }
};

}  // namespace

class TestSpreadGrid : public QObject {
  Q_OBJECT

  // Column 1 holds "行N", column 2 the number N * 10, for rows 1 to rows.
  static void fill(gui::SpreadGrid& grid, int rows) {
    // The counts are set first so every row from 1 to rows can be addressed; writes outside the
    // counts are ignored, as cellsOutsideTheGridAreNeitherSetNorRead shows.
    grid.setMaxCols(2);
    grid.setMaxRows(rows);
    for (int r = 1; r <= rows; ++r) {
      // Each write goes to the current cell, so the row and column are selected before each
      // setText or setNumber; for r = 3, setNumber stores 30, which reads back as "30".
      grid.setRow(r);
      grid.setCol(1);
      grid.setText(QStringLiteral("行%1").arg(r));
      grid.setCol(2);
      grid.setNumber(r * 10);
    }
  }

  static QStringList column(const gui::SpreadGrid& grid, int col) {
    QStringList texts;
    // Rows run from 1 to maxRows inclusive, and an empty cell adds an empty string, so the list
    // length always equals maxRows.
    for (int r = 1; r <= grid.maxRows(); ++r) texts << grid.cellText(col, r);
    return texts;
  }

  // The text of one page of a PDF file, or of all its pages.
  static QString pdfText(const QString& path, int page = 0) {
    QStringList arguments;
    // -f and -l with the same number limit extraction to that one page; page 0 keeps all pages,
    // each ended by a form feed that the printing test counts.
    if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    QProcess tool;
    // The trailing "-" sends the text to standard output, which is decoded below as UTF-8 so the
    // Japanese texts survive.
    tool.start("pdftotext", arguments << "-enc"
                                      << "UTF-8" << path << "-");
    // waitForFinished uses Qt's default limit of 30 seconds; a slower run would return partial or
    // empty text.
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardOutput());
  }

 private slots:
  // The program's looks are installed once, before any test builds a grid.
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void cellsShowTextsUnchangedAndNumbersInGeneralFormat_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    // Numbers are shown in a general format: whole values have no decimal point, fractions keep
    // only the digits they need, and minus zero shows as 0. Texts, even with trailing blanks or
    // leading zeros, come back exactly as they were set.
    QTest::newRow("whole") << QVariant(1962.0) << "1962";
    QTest::newRow("negative") << QVariant(-12.0) << "-12";
    QTest::newRow("fraction") << QVariant(2.5) << "2.5";
    QTest::newRow("negative fraction") << QVariant(-0.125) << "-0.125";
    QTest::newRow("tenth") << QVariant(0.1) << "0.1";
    QTest::newRow("minus zero") << QVariant(-0.0) << "0";
    QTest::newRow("nine digits") << QVariant(123456789.0) << "123456789";
    QTest::newRow("trailing blanks") << QVariant("山田　花子  ") << "山田　花子  ";
    QTest::newRow("digits as text") << QVariant(" 012") << " 012";
  }

  void cellsShowTextsUnchangedAndNumbersInGeneralFormat() {
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    // Cell (column 3, row 2) is the last cell of a 3 x 2 grid; it first holds a text, so both
    // setNumber and setText must replace an earlier value.
    gui::SpreadGrid grid;
    grid.setMaxCols(3);
    grid.setMaxRows(2);
    grid.setRow(2);
    grid.setCol(3);
    grid.setText("前の値");  // replaced by the value, whatever its kind
    if (value.typeId() == QMetaType::Double) {
      grid.setNumber(value.toDouble());
    } else {
      grid.setText(value.toString());
    }
    // The value is read three ways: through the current cell, through cellText, which takes the
    // column first and then the row, and through the model, whose index(1, 2) is zero-based row 1,
    // column 2, the same cell. cellText(2, 2), its left neighbour, must stay empty.
    QCOMPARE(grid.text(), shown);
    QCOMPARE(grid.cellText(3, 2), shown);
    QCOMPARE(grid.model()->index(1, 2).data().toString(), shown);
    QCOMPARE(grid.cellText(2, 2), QString());
  }

  // Replaced and emptied texts leave characters behind in the pool until it repacks.
  void textsStayRightThroughManyReplacements() {
    gui::SpreadGrid grid;
    grid.setMaxCols(2);
    grid.setMaxRows(20);
    // expected[i] holds cell i of the 20 x 2 grid, at row i / 2 + 1 and column i % 2 + 1, so i = 5
    // is row 3, column 2.
    QStringList expected(40);
    for (int round = 0; round < 400; ++round) {
      for (int i = 0; i < 40; ++i) {
        // Lengths cycle through 0 to 29 and characters through 80 code points, so most cells
        // change size every round; for round 1 and i = 2 the text is 9 copies of the character
        // three after あ.
        expected[i] = QString((round * 7 + i) % 30, QChar(u'あ' + (round + i) % 80));  // length 0 empties
        grid.setRow(i / 2 + 1);
        grid.setCol(i % 2 + 1);
        grid.setText(expected[i]);
      }
      // Every cell is checked after every round, 400 rounds of 40 writes, so a repack that
      // misplaces a text fails in the round where it happens.
      for (int i = 0; i < 40; ++i) {
        if (grid.cellText(i % 2 + 1, i / 2 + 1) != expected[i]) QFAIL(qPrintable(QString("round %1").arg(round)));
      }
    }
  }

  void cellsOutsideTheGridAreNeitherSetNorRead() {
    gui::SpreadGrid grid;
    fill(grid, 2);
    // Each (column, row) pair misses the 2 x 2 grid on one side: column 0, row 0, column 3 or row
    // 3, or both are negative.
    for (auto [col, row] : {std::pair{0, 1}, {1, 0}, {3, 1}, {1, 3}, {-1, -1}}) {
      grid.setRow(row);
      grid.setCol(col);
      grid.setText("外");
      grid.setNumber(1);
      // The current cell lies outside the grid, so text() reads empty even right after setText and
      // setNumber; the column checks below show that nothing was written elsewhere.
      QCOMPARE(grid.text(), QString());
      QCOMPARE(grid.cellText(col, row), QString());
    }
    QCOMPARE(column(grid, 1), QStringList({"行1", "行2"}));
    QCOMPARE(column(grid, 2), QStringList({"10", "20"}));
  }

  void rowAndColumnCountsKeepTheCellsThatRemain() {
    gui::SpreadGrid grid;
    fill(grid, 3);
    // Growing from 3 to 5 rows keeps rows 1 to 3 and adds empty rows; shrinking to 2 drops row 3's
    // text for good.
    grid.setMaxRows(5);
    QCOMPARE(grid.model()->rowCount(), 5);
    QCOMPARE(column(grid, 1), QStringList({"行1", "行2", "行3", "", ""}));
    grid.setMaxRows(2);
    grid.setMaxRows(3);  // the dropped row comes back empty
    QCOMPARE(column(grid, 1), QStringList({"行1", "行2", ""}));
    // Columns behave the same way: dropping column 2 and adding it back clears it, while column 1
    // keeps its texts.
    grid.setMaxCols(1);
    grid.setMaxCols(2);
    QCOMPARE(grid.model()->columnCount(), 2);
    QCOMPARE(column(grid, 1), QStringList({"行1", "行2", ""}));
    QCOMPARE(column(grid, 2), QStringList({"", "", ""}));
    // With no rows there is no current row, and it is reported as row 0.
    grid.setMaxRows(0);
    QCOMPARE(grid.maxRows(), 0);
    QCOMPARE(grid.activeRow(), 0);
  }

  void headingsAreNumbersUnlessSet() {
    gui::SpreadGrid grid;
    fill(grid, 2);
    // Only column 2 gets a heading. Header sections are zero-based, so section 0 shows "1",
    // section 1 shows the set heading, and vertical section 1 shows the row number 2.
    grid.setColumnHeading(2, "生年");
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), "1");
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), "生年");
    QCOMPARE(grid.model()->headerData(1, Qt::Vertical).toString(), "2");
  }

  void lockedColumnsRefuseTheUsersEditsAndOthersKeepThemAsText() {
    gui::SpreadGrid grid;
    fill(grid, 2);
    // Only column 1, model column 0, is locked: its flags lack ItemIsEditable, and setData through
    // the model is refused.
    grid.setColumnLocked(1, true);
    // The grid is shown and exposed so that key clicks reach the view and an editor can open.
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(!(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(!grid.model()->setData(grid.model()->index(0, 0), "変更"));

    grid.setActiveCell(1, 1);
    // F2 on a locked cell opens no line editor, and the typed X leaves the cell unchanged.
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClick(&grid, Qt::Key_X);
    QVERIFY(!grid.findChild<QLineEdit*>());
    QCOMPARE(grid.cellText(1, 1), "行1");

    grid.setActiveCell(2, 1);
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = grid.findChild<QLineEdit*>();
    QVERIFY(editor);
    // The editor opens with the number 10 as its text; the committed "十 " is kept as a text with
    // its trailing blank, not parsed as a number.
    QCOMPARE(editor->text(), "10");
    editor->setText("十 ");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(grid.cellText(2, 1), "十 ");  // the delegate commits on its next turn

    // lockAll also covers columns added afterwards: the new column 3 comes in locked, and
    // unlocking column 3 alone makes model column 2 editable.
    grid.lockAll();
    grid.setMaxCols(3);
    for (int c = 0; c < 3; ++c) QVERIFY(!(grid.model()->flags(grid.model()->index(1, c)) & Qt::ItemIsEditable));
    grid.setColumnLocked(3, false);
    QVERIFY(grid.model()->flags(grid.model()->index(1, 2)) & Qt::ItemIsEditable);
  }

  void hiddenColumnsAreHiddenInTheView() {
    gui::SpreadGrid grid;
    grid.setMaxCols(32);
    // setColumnHidden takes one-based columns, while isColumnHidden is the view's zero-based call:
    // hiding columns 14 to 32 hides view sections 13 to 31 and leaves section 12 shown.
    for (int c = 14; c <= 32; ++c) grid.setColumnHidden(c, true);
    QVERIFY(!grid.isColumnHidden(12));
    QVERIFY(grid.isColumnHidden(13));
    QVERIFY(grid.isColumnHidden(31));
    // Unhiding column 14 shows section 13 again.
    grid.setColumnHidden(14, false);
    QVERIFY(!grid.isColumnHidden(13));
  }

  void rowLeftIsRaisedOnlyWhenTheRowChanges() {
    gui::SpreadGrid grid;
    grid.setMaxCols(3);
    grid.setMaxRows(5);
    grid.resize(400, 300);
    grid.show();
    // The view must be exposed so that key clicks and the clicks placed by visualRect land on
    // cells.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy left(&grid, &gui::SpreadGrid::rowLeft);
    QCOMPARE(grid.activeRow(), 1);

    grid.setActiveCell(3, 1);  // still row 1
    QCOMPARE(left.count(), 0);
    // Traced: setActiveCell(2, 3) moves to row 3, Right stays in row 3, Down goes to row 4, the
    // click at model row 1 goes to row 2, and the click at model row 1, column 2 stays in row 2.
    // The three recorded arguments 3, 4 and 2 are the rows reached by the three moves that changed
    // the row.
    grid.setActiveCell(2, 3);
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 0)).center());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 2)).center());
    QCOMPARE(left.count(), 3);
    QCOMPARE(left[0][0].toInt(), 3);
    QCOMPARE(left[1][0].toInt(), 4);
    QCOMPARE(left[2][0].toInt(), 2);
    QCOMPARE(grid.activeRow(), 2);

    grid.setMaxRows(1);  // the current row goes with the rows
    // Losing the current row through setMaxRows moves it to row 1 without raising the signal.
    QCOMPARE(left.count(), 3);
    QCOMPARE(grid.activeRow(), 1);
  }

  void keysMoveBetweenCellsAndTabLeavesTheGrid_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("row");  // -1: some row above 25, -2: some row below it
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("focus");
    // From row 25, column 2 of 50 rows; column 4 is hidden, so column 3 is the last shown.
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 26 << 2 << "grid";
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << 24 << 2 << "grid";
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << 25 << 3 << "grid";
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 25 << 1 << "grid";
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << 25 << 1 << "grid";
    QTest::newRow("end") << int(Qt::Key_End) << 0 << 25 << 3 << "grid";
    QTest::newRow("ctrl+home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1 << 1 << "grid";
    QTest::newRow("ctrl+end") << int(Qt::Key_End) << int(Qt::ControlModifier) << 50 << 3 << "grid";
    // Page Up and Page Down move by however many rows fit the 300-pixel-high grid, so only the
    // direction is checked.
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << -1 << 2 << "grid";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << -2 << 2 << "grid";
    QTest::newRow("a typed digit") << int(Qt::Key_2) << 0 << 25 << 2 << "grid";  // "260" below is no target
    // Tab and Shift+Tab do not move between cells; they pass focus to the line edits after and
    // before the grid, and the current cell stays where it was.
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << 25 << 2 << "after";
    QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 25 << 2 << "before";
  }

  void keysMoveBetweenCellsAndTabLeavesTheGrid() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, focus);
    QWidget window;
    // The widgets are created in the order before, grid, after, which sets the default tab order,
    // so focus leaving the grid lands on the named line edits.
    auto* before = new QLineEdit(&window);
    before->setObjectName("before");
    auto* grid = new gui::SpreadGrid(&window);
    grid->setObjectName("grid");
    auto* after = new QLineEdit(&window);
    after->setObjectName("after");
    grid->setGeometry(0, 30, 400, 300);
    after->move(0, 340);
    fill(*grid, 50);
    // Column 4 is added empty and then hidden, so End and Ctrl+End must stop at column 3, the last
    // one shown.
    grid->setMaxCols(4);
    grid->setColumnHidden(4, true);
    // Locking every column keeps the typed digit from opening an editor, so only movement is
    // tested.
    grid->lockAll();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window must be active for the grid to take focus and receive the key clicks.
    test::activate(window);
    grid->setFocus(Qt::TabFocusReason);
    grid->setActiveCell(2, 25);
    // The spy starts after the start cell is set, so only the key's own row change is counted: one
    // signal if the row is no longer 25, none otherwise.
    QSignalSpy left(grid, &gui::SpreadGrid::rowLeft);

    QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window.focusWidget()->objectName(), focus);
    if (row == -1)
      QVERIFY(grid->activeRow() < 24);
    else if (row == -2)
      QVERIFY(grid->activeRow() > 26);
    else
      QCOMPARE(grid->activeRow(), row);
    QCOMPARE(grid->activeCol(), col);
    QCOMPARE(left.count(), grid->activeRow() == 25 ? 0 : 1);
  }

  void deletingARowMovesTheRowsBelowUp() {
    gui::SpreadGrid grid;
    fill(grid, 5);
    // Rows 3 to 5 move up to start at row 2, replacing row 2's texts; setMaxRows(4) then drops row
    // 5, which leaves 行1, 行3, 行4 and 行5.
    grid.moveRowsUp(3, 5, 2);
    grid.setMaxRows(4);
    QCOMPARE(column(grid, 1), QStringList({"行1", "行3", "行4", "行5"}));
    QCOMPARE(column(grid, 2), QStringList({"10", "30", "40", "50"}));

    // The moved texts belong to their new rows only: new texts go elsewhere.
    grid.setMaxRows(6);
    grid.setCol(1);
    for (int r : {5, 6}) {
      grid.setRow(r);
      grid.setText(QStringLiteral("追加%1").arg(r));
    }
    // New texts in rows 5 and 6 and a rewritten row 1 must leave the moved rows 2 to 4 as they
    // are, and row 1's column 2 stays empty after clearRow.
    grid.clearRow(1);
    grid.setRow(1);
    grid.setText("先頭");
    QCOMPARE(column(grid, 1), QStringList({"先頭", "行3", "行4", "行5", "追加5", "追加6"}));
    QCOMPARE(column(grid, 2), QStringList({"", "30", "40", "50", "", ""}));

    grid.moveRowsUp(2, 3, 4);  // not up: nothing moves
    grid.moveRowsUp(5, 7, 1);  // beyond the last row
    QCOMPARE(column(grid, 1), QStringList({"先頭", "行3", "行4", "行5", "追加5", "追加6"}));
  }

  // The grid reads a source's texts as it shows them; it takes its own copy only when the
  // program sets a cell, after which the source may change without showing.
  void aSourcesRowsShowInPlaceOfTheGridsCellsUntilACellIsSet() {
    gui::SpreadGrid grid;
    fill(grid, 2);
    grid.setMaxCols(3);
    grid.setMaxRows(8);
    grid.setActiveCell(2, 4);
    QSignalSpy left(&grid, &gui::SpreadGrid::rowLeft);
    // The six source rows hold "源N" plus two blanks in column 1, and in column 2 an empty text for
    // odd N and "x" for even N.
    auto source = std::make_shared<TableSource>();
    for (int r = 1; r <= 6; ++r) source->rows.push_back({"源" + std::to_string(r) + "  ", r % 2 ? "" : "x"});

    // Setting a source makes the row count the source's, 6 here instead of 8, and hides the grid's
    // own cells, column 3 included; the current row 4 stays because it still exists.
    grid.setSource(source);
    QCOMPARE(grid.maxRows(), 6);
    QCOMPARE(column(grid, 1), QStringList({"源1  ", "源2  ", "源3  ", "源4  ", "源5  ", "源6  "}));
    QCOMPARE(column(grid, 2), QStringList({"", "x", "", "x", "", "x"}));
    QCOMPARE(column(grid, 3), QStringList(6, ""));  // the grid's own cells are gone
    // An empty source text gives the model no data at all, an invalid QVariant, rather than an
    // empty string.
    QVERIFY(!grid.model()->index(0, 1).data().isValid());
    QCOMPARE(grid.activeRow(), 4);

    // Erasing source rows 2 to 4 leaves 源1, 源5 and 源6; the grid sees this only when setSource is
    // called again.
    source->rows.erase(source->rows.begin() + 1, source->rows.begin() + 4);
    grid.setSource(source);  // told of the change: rows go at the end, the current one with them
    QCOMPARE(column(grid, 1), QStringList({"源1  ", "源5  ", "源6  "}));
    // Row 4 no longer exists, so the current row is clamped to the last row, 3, and rowLeft is not
    // raised.
    QCOMPARE(grid.activeRow(), 3);
    QCOMPARE(left.count(), 0);

    grid.setRow(2);
    grid.setCol(3);
    // After a cell is set, the grid keeps its own copy of the source's texts, so clearing the
    // source afterwards changes neither the 3-row count nor the texts shown.
    grid.setText("自分");
    source->rows.clear();
    QCOMPARE(grid.maxRows(), 3);
    QCOMPARE(column(grid, 1), QStringList({"源1  ", "源5  ", "源6  "}));
    QCOMPARE(column(grid, 3), QStringList({"", "自分", ""}));
    // A null source leaves the grid with no rows.
    grid.setSource(nullptr);
    QCOMPARE(grid.maxRows(), 0);
  }

  void changesReachTheViewOnceAndNotAtAllWhileRedrawIsOff() {
    gui::SpreadGrid grid;
    fill(grid, 4);
    // Pending notices from fill are flushed first, so the spy sees only this test's changes.
    QCoreApplication::processEvents();
    QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
    auto setText = [&](int col, int row) {
      grid.setRow(row);
      grid.setCol(col);
      grid.setText("新");
    };
    setText(1, 2);
    setText(2, 3);
    // Changes are gathered and reported on the next turn of the event loop as one dataChanged
    // covering their bounding rectangle: cells (column 1, row 2) and (column 2, row 3) give model
    // indexes (1, 0) to (2, 1).
    QCOMPARE(changed.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), grid.model()->index(1, 0));
    QCOMPARE(changed[0][1].toModelIndex(), grid.model()->index(2, 1));

    // With redraw off, changes are held back even across processEvents, and the widget's updates
    // are disabled.
    grid.setRedraw(false);
    setText(2, 1);
    setText(1, 4);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!grid.updatesEnabled());
    // Turning redraw back on reports the held changes at once, without an event turn: (column 2,
    // row 1) and (column 1, row 4) give (0, 0) to (3, 1). The data itself was stored already.
    grid.setRedraw(true);
    QVERIFY(grid.updatesEnabled());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed[1][0].toModelIndex(), grid.model()->index(0, 0));
    QCOMPARE(changed[1][1].toModelIndex(), grid.model()->index(3, 1));
    QCOMPARE(grid.model()->index(3, 0).data().toString(), "新");
  }

  void printingGivesPagesOfTheShownColumnsWithHeaderAndFooter() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    gui::SpreadGrid grid;
    const int rows = 120;
    // 120 rows need at least two pages; column 3 gets a text in every row and is then hidden, so
    // that text must not appear in the PDF.
    fill(grid, rows);
    grid.setMaxCols(3);
    grid.setColumnHeading(1, "氏名");
    for (int r = 1; r <= rows; ++r) {
      grid.setRow(r);
      grid.setCol(3);
      grid.setText("隠し列");
    }
    grid.setColumnHidden(3, true);

    QTemporaryDir folder;
    QString path = folder.filePath("一覧.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    gui::GridPrintSettings settings;
    settings.jobName = "データ一覧";
    // Header and footer start with the same font codes; the checks below require the header's text
    // on every page and, in the footer, the page number printed before ﾍﾟｰｼﾞ.
    const QString font = R"(/fn"ＭＳ 明朝"/fz"10"/fb1/fi0/fu0/fk0/fs2)";
    settings.header = font + "/l/f2データ一覧印刷/n";
    settings.footer = font + "/c/f2/pﾍﾟｰｼﾞ/n";
    // printOn returns the number of pages printed; a stopped print returns 0, as
    // printingStopsWhenTheProgressSaysSo shows.
    int pages = grid.printOn(printer, settings);

    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QCOMPARE(printer.docName(), "データ一覧");
    QString all = pdfText(path);
    // pdftotext ends each page with a form feed, so the form feeds must match the returned page
    // count.
    QCOMPARE(all.count('\f'), pages);
    QVERIFY(!all.contains("隠し列"));
    QString first = pdfText(path, 1);
    QVERIFY(first.contains("データ一覧印刷"));
    QVERIFY(first.contains("氏名"));
    QVERIFY(first.contains("行1"));
    QVERIFY(first.contains("1ﾍﾟｰｼﾞ"));
    QString second = pdfText(path, 2);
    QVERIFY2(second.contains("2ﾍﾟｰｼﾞ"), qPrintable(second));
    QVERIFY(second.contains("データ一覧印刷"));
    QVERIFY(second.contains("氏名"));  // headings on every page
    // The last page must hold row 120 and its number 1200, so no rows are lost at the page breaks.
    QString last = pdfText(path, pages);
    QVERIFY(last.contains("行120"));
    QVERIFY(last.contains("1200"));

    // pdffonts lists the fonts in the PDF, and the requested font must come out as IPAMincho.
    QProcess fonts;
    fonts.start("pdffonts", {path});
    fonts.waitForFinished();
    QVERIFY(fonts.readAllStandardOutput().contains("IPAMincho"));
  }

  // The header's FONT code asks for bold. ＭＳ 明朝 prints as IPA Mincho, which has no
  // bold style: Qt draws its bold, and the page carries clearly more ink than with /fb0.
  void aBoldHeaderPrintsBold() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed");
    QTemporaryDir folder;
    // Prints one row with the given bold flag, renders the page at 100 dpi in gray and counts the
    // pixels darker than mid-gray; it returns -1 if printing did not give exactly one page.
    auto inkOfHeader = [&](const QString& bold) {
      gui::SpreadGrid grid;
      fill(grid, 1);
      QString path = folder.filePath("header" + bold + ".pdf");
      {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        gui::GridPrintSettings settings;
        settings.header = R"(/fn"ＭＳ 明朝"/fz"10"/fb)" + bold + "/fi0/fu0/fk0/fs2/l/f2データ一覧印刷/n";
        if (grid.printOn(printer, settings) != 1) return -1;
      }
      // -singlefile writes page.png without a page-number suffix; both calls use the same name, so
      // each run overwrites the last image.
      QProcess::execute("pdftoppm", {"-r", "100", "-gray", "-png", "-singlefile", path, folder.filePath("page")});
      QImage page(folder.filePath("page.png"));
      int ink = 0;
      for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) ink += qGray(page.pixel(x, y)) < 128;
      return ink;
    };
    const int regular = inkOfHeader("0"), bold = inkOfHeader("1");
    // Bold must carry more than 10 % more ink, using integer division: a regular count of 1000
    // needs bold above 1100. A failed print's -1 fails one of the comparisons.
    QVERIFY2(regular > 0 && bold > regular + regular / 10, qPrintable(QString("%1 %2").arg(regular).arg(bold)));
  }

  // A stop asked for before a page ends the printing there.
  void printingStopsWhenTheProgressSaysSo() {
    gui::SpreadGrid grid;
    // 500 rows make sure printing needs more than two pages.
    fill(grid, 500);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("stopped.pdf"));
    std::vector<std::pair<int, int>> told;
    // The callback returns true for page 1 and false for page 2, so it is called exactly twice.
    int pages = grid.printOn(printer, {}, [&](int page, int count) {
      told.emplace_back(page, count);
      return page < 2;
    });
    // A stopped print reports 0 pages rather than a partial count.
    QCOMPARE(pages, 0);
    QCOMPARE(told.size(), size_t(2));
    QCOMPARE(told[1].first, 2);
    // The count passed on the first call is already the full page count, more than the two pages
    // reached.
    QVERIFY(told[0].second > 2);
  }
};

QTEST_MAIN(TestSpreadGrid)
#include "test_spread_grid.moc"
