#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "gui/platform/registry_settings.h"
#include "gui/platform/window_placement_qt.h"

using namespace tavi;

class TestWindowPlacementQt : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString file() const { return dir_.filePath("placement.ini"); }
  std::unique_ptr<gui::RegistrySettings> registry() {
    return std::make_unique<gui::RegistrySettings>(std::make_unique<QSettings>(file(), QSettings::IniFormat));
  }

  // A fixed-size window as the entry windows are.
  std::unique_ptr<QWidget> window(const char* name) {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(name);
    w->setFixedSize(678, 417);
    w->move(50, 60);
    return w;
  }

 private slots:
  void init() { QFile::remove(file()); }

  // Nothing stored: the designed size, at the designed position, or centred on the screen
  // without one, whole inside it; a window taller than the screen keeps its top on it.
  void firstRunOpensInsideTheScreenAtItsDesignedSize() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto w = window("Form1");
    gui::applySavedPlacement(*w, *registry());
    QCOMPARE(w->pos(), QPoint(50, 60));
    QCOMPARE(w->size(), QSize(678, 417));

    w->move(area.right() - 100, area.bottom() - 100);  // designed to reach off the screen
    gui::applySavedPlacement(*w, *registry());
    QVERIFY(area.contains(w->geometry()));

    QWidget unplaced;
    unplaced.setObjectName("Form7");
    unplaced.setFixedSize(400, 300);
    gui::applySavedPlacement(unplaced, *registry());
    QVERIFY(area.contains(unplaced.geometry()));
    QCOMPARE(unplaced.geometry().center(), area.center());

    auto tall = window("Form6");
    tall->setFixedSize(300, area.height() + 200);
    gui::applySavedPlacement(*tall, *registry());
    QCOMPARE(tall->y(), area.top());
  }

  void roundTripThroughTheSettingsInTwips() {
    auto saved = window("Form1");
    saved->move(30, 45);
    gui::rememberPlacement(*saved, *registry());

    QSettings raw(file(), QSettings::IniFormat);  // written through at once
    QStringList keys = raw.allKeys();
    keys.sort();
    QCOMPARE(keys, QStringList({"「ルミナート」/Form1/MOVE/Sh", "「ルミナート」/Form1/MOVE/Sl",
                                "「ルミナート」/Form1/MOVE/St", "「ルミナート」/Form1/MOVE/Sw",
                                "「ルミナート」/Form1/MOVE/Ws"}));
    QVERIFY(raw.value("「ルミナート」/Form1/MOVE/Sl").toString() != "450");

    auto restored = window("Form1");
    gui::applySavedPlacement(*restored, *registry());
    QCOMPARE(restored->pos(), QPoint(30, 45));
    QCOMPARE(restored->size(), QSize(678, 417));
  }

  void restoreClampsWhatItReads() {
    {
      auto store = registry();
      SaveWindowPlacement(*store, "Form2", {-300, -15, 6285, 500});
    }
    auto w = window("Form2");
    gui::applySavedPlacement(*w, *registry());
    QCOMPARE(w->pos(), QPoint(0, 0));
    QCOMPARE(w->size(), QSize(678, 419));  // never narrower than designed, however small the stored width

    {
      QSettings raw(file(), QSettings::IniFormat);
      raw.remove("「ルミナート」/Form2/MOVE/Sh");
      raw.remove("「ルミナート」/Form2/MOVE/Sw");
    }
    auto defaults = window("Form2");
    gui::applySavedPlacement(*defaults, *registry());
    QCOMPARE(defaults->size(), QSize(678, 417));  // 7000 x 5000 twips would cut it off
  }

  void aWindowStoredOffEveryScreenComesBackOnOne() {
    {
      auto store = registry();
      SaveWindowPlacement(*store, "Form1", {900000, 900000, 6255, 10170});
    }
    auto w = window("Form1");
    gui::applySavedPlacement(*w, *registry());
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(QRect(w->pos(), w->size())), qPrintable(QString("%1,%2").arg(w->x()).arg(w->y())));
  }

  // The largest numbers a placement can hold: the window fills the screen at most, and
  // never shrinks below its designed size.
  void aHugeStoredSizeIsClampedToTheScreen() {
    {
      auto store = registry();
      SaveWindowPlacement(*store, "Form15", {2147483647, 2147483647, 2147483647, 2147483647});
      SaveWindowPlacement(*store, "Form1", {0, 0, 2147483647, 2147483647});
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget resizable;
    resizable.setObjectName("Form15");
    resizable.setMinimumSize(200, 100);
    gui::applySavedPlacement(resizable, *registry());
    QCOMPARE(QRect(resizable.pos(), resizable.size()), screen);

    auto designed = window("Form1");
    designed->setFixedSize(screen.width() + 40, 300);  // a designed size wider than the screen stays
    gui::applySavedPlacement(*designed, *registry());
    QCOMPARE(designed->size(), QSize(screen.width() + 40, screen.height()));
    QCOMPARE(designed->pos(), screen.topLeft());
  }
};

QTEST_MAIN(TestWindowPlacementQt)
#include "test_window_placement_qt.moc"
