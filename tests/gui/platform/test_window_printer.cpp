#include <QApplication>
#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "gui/platform/program_looks.h"
#include "gui/platform/window_printer.h"
#include "gui_test_support.h"

using namespace tavi;

class TestWindowPrinter : public QObject {
  Q_OBJECT

  // A red window with two buttons, the second one hidden.
  struct Window {
    Window() : first(new QPushButton("この印刷", &widget)), second(new QPushButton("メニューへ戻る", &widget)) {
      widget.setObjectName("Form7");
      widget.setFixedSize(300, 200);
      QPalette colours = widget.palette();
      colours.setColor(QPalette::Window, Qt::red);
      widget.setPalette(colours);
      widget.setAutoFillBackground(true);
      first->setGeometry(20, 20, 100, 40);
      second->setGeometry(150, 20, 100, 40);
      widget.show();
      second->hide();
    }
    QWidget widget;
    QPushButton* first;
    QPushButton* second;
  };

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void theImageHasNoButtonsAndTheButtonsComeBack() {
    Window w;
    QImage image = gui::windowImage(w.widget, {w.first, w.second});
    QCOMPARE(image.size(), QSize(300, 200));
    QCOMPARE(QColor(image.pixel(70, 40)), QColor(Qt::red));
    QVERIFY(w.first->isVisible());
    QVERIFY(w.second->isVisible());  // also the one hidden before
  }

  void withoutAPrinterThePageIsSavedAsPdfAndTheUserIsTold() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is installed here");
    QTemporaryDir documents;
    test::ScriptedMessages messages;
    gui::QtWindowPrinter printer(messages, documents.filePath("書類"));
    Window w;
    printer.PrintWindow(w.widget, {w.first});
    QCOMPARE(messages.shown.size(), size_t(1));
    QCOMPARE(messages.shown[0].icon, gui::MessageIcon::Information);
    QString path = messages.shown[0].text.section('\n', 1);
    QVERIFY2(path.startsWith(documents.filePath("書類") + "/Form7_"), qPrintable(path));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(w.first->isVisible());
  }
};

QTEST_MAIN(TestWindowPrinter)
#include "test_window_printer.moc"
