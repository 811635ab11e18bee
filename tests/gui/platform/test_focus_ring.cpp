/*
 * Checks the ring drawn around the focused control. It must be FocusRing::kWidth pixels of one
 * colour, contrast at least 3:1 with what lies beyond it on several backgrounds, follow the focus,
 * lie on the control at the window's edge, and be left out of a picture rendered for printing.
 * Window builds one window with a control of each focusable kind, placed apart. Its focus() shows
 * the window on first use and focuses a control as Tab would. The tests then grab the window and
 * read pixels just outside the rectangle that placeOf gives.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/platform/colour_contrast.h"
#include "gui/platform/focus_ring.h"
#include "gui/platform/program_looks.h"
#include "gui/platform/spread_grid.h"
#include "gui_test_support.h"

using namespace tavi;
using gui::FocusRing;

namespace {

// Drops the alpha from a grabbed pixel, so it can go to contrastRatio.
Rgb rgb(QRgb pixel) {
  return {static_cast<uint8_t>(qRed(pixel)), static_cast<uint8_t>(qGreen(pixel)), static_cast<uint8_t>(qBlue(pixel))};
}

// A window of one background with one control of each focusable kind, apart from each other.
struct Window {
  // An invalid colour leaves the style's palette untouched; the "the style's" row passes QColor()
  // to reach this case.
  explicit Window(const QColor& background) {
    if (background.isValid()) {
      QPalette colours = window.palette();
      colours.setColor(QPalette::Window, background);
      window.setPalette(colours);
      // Without auto fill, the palette's Window colour would not be painted behind the controls,
      // and the pixels around the ring would not be the test's background.
      window.setAutoFillBackground(true);
    }
    window.resize(420, 400);
    add(new QLineEdit(&window), "edit", {20, 20, 120, 24});
    add(new QPushButton(QStringLiteral("次へ"), &window), "button", {20, 70, 90, 30});
    auto* prose = new QPlainTextEdit(QStringLiteral("縁はあります。"), &window);
    prose->setReadOnly(true);
    add(prose, "prose", {20, 130, 160, 60});
    auto* frame = new QGroupBox(QStringLiteral("性別は？"), &window);
    frame->setGeometry(200, 20, 180, 90);
    // The radio button's rectangle is relative to the group box. placeOf maps it into window
    // coordinates.
    add(new QRadioButton(QStringLiteral("男"), frame), "option", {20, 30, 60, 24});
    auto* grid = new gui::SpreadGrid(&window);
    grid->setMaxCols(2);
    grid->setMaxRows(3);
    add(grid, "grid", {200, 150, 180, 120});
    // At x = 0 there is no room left of the control, which is the case
    // atTheWindowsEdgeTheRingLiesOnTheControl needs.
    add(new QLineEdit(&window), "atTheEdge", {0, 300, 120, 24});
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("A"), QStringLiteral("KA")});
    add(combo, "combo", {200, 300, 100, 24});
    // A row of buttons as the message boxes have, which passes its focus to a button.
    auto* buttons = new QDialogButtonBox(&window);
    // The name "yes" lets the tests focus this button itself, because the box hands its focus on
    // to a button.
    buttons->addButton(QStringLiteral("はい"), QDialogButtonBox::YesRole)->setObjectName("yes");
    buttons->addButton(QStringLiteral("いいえ"), QDialogButtonBox::NoRole);
    add(buttons, "buttons", {20, 340, 220, 50});
  }

  void add(QWidget* control, const char* name, QRect place) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
  }

  // The control focused as Tab focuses it, once the window shows it.
  QWidget* focus(const char* name) {
    // The window is shown and activated only once, so later calls just move the focus.
    if (!window.isVisible()) {
      window.show();
      test::activate(window);
    }
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    control->setFocus(Qt::TabFocusReason);
    // Lets the focus change and the ring's repaint happen before the caller grabs the window.
    QApplication::processEvents();
    return control;
  }

  // The control's rectangle in the window.
  QRect placeOf(const QWidget& control) const { return {control.mapTo(&window, QPoint(0, 0)), control.size()}; }

  QWidget window;
};

}  // namespace

class TestFocusRing : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { gui::installProgramLooks(*qApp); }

  void theRingIsWideAndStandsOutOnEveryBackground_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("control");
    // Each background is paired with each control in the data function below: 5 × 7 rows.
    const std::pair<const char*, QColor> backgrounds[] = {
        {"dark blue", QColor(0x00, 0x00, 0xC0)},
        {"dark red", QColor(0x80, 0x00, 0x00)},
        {"yellow", QColor(0xFF, 0xFF, 0x00)},
        {"grey", QColor(0xC0, 0xC0, 0xC0)},
        {"the style's", QColor()},
    };
    for (auto [name, colour] : backgrounds) {
      for (const char* control : {"edit", "button", "prose", "option", "grid", "combo", "yes"})
        QTest::addRow("%s, %s", name, control) << colour << QString::fromLatin1(control);
    }
  }

  // For each control and background, reads outward from the control's left and top edges: the
  // kWidth pixels there must match, and the next one is the background.
  void theRingIsWideAndStandsOutOnEveryBackground() {
    QFETCH(QColor, background);
    QFETCH(QString, control);
    Window w(background);
    QRect place = w.placeOf(*w.focus(qPrintable(control)));
    QImage shot = w.window.grab().toImage();
    const QPoint middle = place.center();
    // Across the ring on the left and on top, then just beyond it.
    for (auto [outside, beyond] : {std::pair{QPoint(place.left() - 1, middle.y()), QPoint(-1, 0)},
                                   std::pair{QPoint(middle.x(), place.top() - 1), QPoint(0, -1)}}) {
      QRgb ring = shot.pixel(outside);
      for (int i = 1; i < FocusRing::kWidth; ++i) QCOMPARE(shot.pixel(outside + beyond * i), ring);
      QRgb around = shot.pixel(outside + beyond * FocusRing::kWidth);
      // 3:1 is the least contrast accepted between the ring and what lies beyond it.
      double contrast = contrastRatio(rgb(ring), rgb(around));
      QVERIFY2(
          contrast >= 3.0,
          qPrintable(QStringLiteral("%1 on %2: %3").arg(QColor(ring).name(), QColor(around).name()).arg(contrast)));
    }
  }

  void theRingFollowsTheFocus() {
    Window w(QColor(0x00, 0x00, 0xC0));
    QRect edit = w.placeOf(*w.focus("edit"));
    QPoint left(edit.left() - 1, edit.center().y());
    // While the edit has focus, the pixel left of it is ring, not window colour. Once the button
    // has focus, the same pixel is back to the background.
    QVERIFY(w.window.grab().toImage().pixel(left) != w.window.palette().color(QPalette::Window).rgb());
    w.focus("button");
    QCOMPARE(w.window.grab().toImage().pixel(left), w.window.palette().color(QPalette::Window).rgb());
    w.window.findChild<QWidget*>("button")->hide();  // the focus moves on, and the ring with it
    QApplication::processEvents();
    // After several focus moves the window holds exactly one FocusRing, so moving the focus leaves
    // no stray rings behind.
    QCOMPARE(w.window.findChildren<FocusRing*>().size(), 1);
  }

  void atTheWindowsEdgeTheRingLiesOnTheControl() {
    Window w(QColor(0x80, 0x00, 0x00));
    QRect place = w.placeOf(*w.focus("atTheEdge"));
    QImage shot = w.window.grab().toImage();
    QRgb edge = shot.pixel(0, place.center().y());
    // With no room outside, the ring takes the control's first kWidth columns, from x = 0 to
    // kWidth − 1.
    for (int x = 1; x < FocusRing::kWidth; ++x) QCOMPARE(shot.pixel(x, place.center().y()), edge);
    QRgb inside = shot.pixel(FocusRing::kWidth + 2, place.center().y());  // the white of the box
    QVERIFY(contrastRatio(rgb(edge), rgb(inside)) >= 3.0);
  }

  // Renders the window with its background and children into a QPicture, replays it on a white
  // page, and expects the background colour, not the ring, just left of the focused button.
  void aRecordingOfTheWindowForPrintingLeavesTheRingOut() {
    Window w(QColor(0xFF, 0xFF, 0x00));
    QRect place = w.placeOf(*w.focus("button"));
    QPicture drawing;
    w.window.render(&drawing, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QImage page(w.window.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawPicture(0, 0, drawing);
    painter.end();
    QCOMPARE(page.pixel(place.left() - 1, place.center().y()), QColor(0xFF, 0xFF, 0x00).rgb());
  }
};

QTEST_MAIN(TestFocusRing)
#include "test_focus_ring.moc"
