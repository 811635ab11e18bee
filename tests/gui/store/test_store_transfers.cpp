/*
 * Tests the backup, restore and CSV export and import commands of gui::StoreTransfers against a
 * real store. File dialogs return the paths queued by answer(), and message boxes are recorded in
 * s_->t.messages instead of being shown. Each test starts from a new store holding 加藤 under KA and
 * 佐藤 under SA. It then checks the files written, the messages recorded and the surnames left in
 * each table.
 */
#include <QFile>
#include <QTest>
#include <memory>

#include "gui/platform/program_looks.h"
#include "gui/store/store_transfers.h"
#include "gui_test_support.h"
#include "store_fixture.h"

using namespace tavi;

namespace {

StoredPerson person(const char* surname, int year) { return test::storedWoman(surname, year); }

}  // namespace

// The store's files from the main menu, over a real store and the scripted dialogs.
class TestStoreTransfers : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StoreTestServices> s_;
  // Built in init() over s_'s services and store. Being declared after s_, it is destroyed before
  // s_.
  std::unique_ptr<gui::StoreTransfers> transfers_;

  QString file(const char* name) const { return QString::fromStdString(s_->t.folder.file(name)); }
  // Queues the result of the next file dialog: a path and a filter index. In the export rows, 0
  // chooses UTF-8 with a BOM and 1 chooses Shift-JIS.
  void answer(const QString& path, int filter = 0) { s_->t.files.answers.push_back(gui::ChosenFile{path, filter}); }
  // Needs at least one recorded message, since back() on an empty list is undefined.
  const QString& lastMessage() const { return s_->t.messages.shown.back().text; }

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void init() {
    s_ = std::make_unique<test::StoreTestServices>();
    transfers_ = std::make_unique<gui::StoreTransfers>(s_->services, s_->store);
    s_->store.appendRecord("KA", person("加藤", 1962));
    s_->store.appendRecord("SA", person("佐藤", 1969));
  }

  // A backup taken, the store changed, the backup restored: the store is as it was, the
  // replaced one kept, and the program goes on working on the restored file.
  void aBackupRestoredBringsTheStoreBack() {
    answer(file("copy.db"));
    transfers_->backUp();
    QVERIFY(QFile::exists(file("copy.db")));
    QVERIFY2(lastMessage().contains("バックアップしました"), qPrintable(lastMessage()));

    // Empties the KA table, so the surname check after restore() can only pass if the backup
    // really came back.
    s_->store.DataRecordDelete("KA", 1);
    answer(file("copy.db"));
    transfers_->restore();
    // Index 0 is the backup's success message and index 1 is the restore question, which the test
    // leaves at its default answer.
    QCOMPARE(s_->t.messages.shown[1].buttons, gui::MessageButtons::NoYes);  // asked first, いいえ the default
    QVERIFY2(lastMessage().contains("復元しました"), qPrintable(lastMessage()));
    QCOMPARE(s_->surnames("KA"), QStringList({"加藤"}));  // no "replaced" failure
  }

  void restoreRefusesAFileThatIsNoStoreAndKeepsTheStore() {
    QFile other(file("notes.db"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("これはデータファイルではありません");
    other.close();
    answer(other.fileName());
    transfers_->restore();
    QCOMPARE(lastMessage().isEmpty(), false);
    // A refused file is reported with the exclamation icon, and the KA table is left untouched.
    QCOMPARE(s_->t.messages.shown.back().icon, gui::MessageIcon::Exclamation);
    QCOMPARE(s_->surnames("KA"), QStringList({"加藤"}));
  }

  void cancelledDialogsDoNothing() {
    transfers_->backUp();
    transfers_->restore();
    transfers_->exportCsv();
    transfers_->importCsv();
    // Nothing was queued, so each of the four commands asked for a file once and then stopped
    // without writing or saying anything.
    QCOMPARE(s_->t.files.titles.size(), 4);
    QVERIFY(s_->t.messages.shown.empty());
  }

  // Exported in either encoding and read back, every person is stored once more.
  void anExportedFileImportsBack_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("UTF-8 with BOM") << 0 << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("Shift-JIS") << 1 << QByteArray("\x93\xAA");  // 頭
  }

  void anExportedFileImportsBack() {
    QFETCH(int, filter);
    QFETCH(QByteArray, starts);
    answer(file("all.csv"), filter);
    transfers_->exportCsv();
    QFile csv(file("all.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readAll().startsWith(starts));

    // The import is answered with filter 0 in both rows, whatever encoding the export used.
    answer(file("all.csv"));
    transfers_->importCsv();
    // Importing appends to the store, so both persons now appear twice.
    QCOMPARE(lastMessage(), QString("2 人を登録しました。"));
    QCOMPARE(s_->surnames("KA"), QStringList({"加藤", "加藤"}));
    QCOMPARE(s_->surnames("SA"), QStringList({"佐藤", "佐藤"}));
  }

  void anImportWithARefusedRowStoresNothingAndNamesTheLine() {
    QFile csv(file("bad.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("頭文字,姓,名,生年,生月,生日,生時,生分,血液,容姿,出身,仕事,長男,性別\r\n"
              "KA,木村,一,1962,1,8,12,1,A,3,東京都,3,長,男\r\n"
              "KA,木下,二,1962,13,8,12,1,A,3,東京都,3,長,男\r\n");
    csv.close();
    answer(csv.fileName());
    transfers_->importCsv();
    QVERIFY2(lastMessage().contains("3行目："), qPrintable(lastMessage()));
    QCOMPARE(s_->surnames("KA"), QStringList({"加藤"}));
  }
};

QTEST_MAIN(TestStoreTransfers)
#include "test_store_transfers.moc"
