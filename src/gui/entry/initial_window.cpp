/*
 * Builds the initial-selection window: a read-only prompt, a one-line question label, a chart of
 * kana radio buttons in one QButtonGroup, and quit, help and next buttons. Each button's id in the
 * group is its initial's option number. run clears the previous pick and shows the window modally.
 * next looks in kInitials for the checked button, stores that initial and goes forward, or warns
 * when nothing is checked. run returns the stored initial only when exec ends with Accepted.
 */
#include "gui/entry/initial_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/entry/initials.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/option_groups.h"
#include "gui/forms/window_setup.h"
#include "gui/platform/fonts.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int16_t kHelpTopic = 12;

// The kana chart in twips: button size, column positions, rows 600 apart from 600.
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 495;
constexpr std::array<int, 5> kColumns = {0, 1320, 2760, 4200, 5520};
constexpr int kFirstRow = 600;
constexpr int kRowStep = 600;

// Inside the chart's group.
TwipsRect kanaPlace(const Initial& initial) {
  // Chart positions are measured from the window, so the group's own left (150) and top (510) are
  // taken off. For example, column 1, row 0 gives x = 240 - 150 + 1320 = 1410 and y = 600 - 510 =
  // 90; row 1 moves down to y = 690.
  const TwipsRect& chart = InitialWindow::kKanaChart.place;
  return {InitialWindow::kChartLeft - chart.left + kColumns[static_cast<std::size_t>(initial.column)],
          kFirstRow - chart.top + initial.row * kRowStep, kButtonWidth, kButtonHeight};
}

}  // namespace

InitialWindow::InitialWindow(std::string_view prompt, ProgramServices& services, QWidget& mainWindow)
    : ChainWindow(QStringLiteral("Form15"), 10200, 7065, kHelpTopic, services, mainWindow),
      kana_(new QButtonGroup(this)),
      prompt_(placeControl(*this, kPrompt)) {
  setWindowTitle(qs(captions::kInitialCaption));

  prompt_->setReadOnly(true);
  prompt_->setFont(windowsFont(kPMincho, 15.75));
  prompt_->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFF80; color: #C00000; }"));

  auto* question = placeControl(*this, kQuestion);
  question->setWordWrap(false);
  question->setFont(windowsFont(kMincho, 18, true, true));
  question->setAutoFillBackground(true);
  question->setStyleSheet(QStringLiteral("QLabel { background: #00FFFF; color: black; }"));
  // With wrapping off, the label is widened to fit its whole text on one line, keeping its
  // designed height.
  question->resize(question->sizeHint().width() + 4, question->height());

  QFont kanaFont = windowsFont(kPGothic, 9);
  UnframedGroup* chart = placeControl(*this, kKanaChart);
  for (const Initial& initial : kInitials) {
    std::string name = kanaButtonName(initial.optionNumber).toStdString();
    QRadioButton* button = placeControl(*chart, Control<QRadioButton>{name, kanaPlace(initial), initial.kana});
    button->setFont(kanaFont);
    // next later finds this button again through this id.
    kana_->addButton(button, initial.optionNumber);
  }

  QPushButton* quit = placeControl(*this, kQuitButton);
  QPushButton* help = placeControl(*this, kHelpButton);
  QPushButton* next = placeControl(*this, kNextButton);
  // The window opens on the chart; after it come 次へ, ヘルプ and 終了 (Space there ends the
  // program), and the read-only prompt last, still reachable.
  setTabChain({kana_->buttons().constLast(), next, help, quit, prompt_});
  tabIntoSelectedOption(*kana_);
  kana_->buttons().constFirst()->setFocus(Qt::OtherFocusReason);  // nothing is picked yet
  connect(quit, &QPushButton::clicked, this, [this] { services_.endProgram(); });
  connect(help, &QPushButton::clicked, this, &InitialWindow::showHelp);
  connect(next, &QPushButton::clicked, this, &InitialWindow::next);

  restorePlacement();
  prompt_->setText(qs(prompt));
  prompt_->setCursorPosition(0);
  // The box is named by the whole sentence it begins, the name and the question.
  const QString whose = qs(prompt).trimmed();
  // A blank prompt leaves the question alone as the name.
  prompt_->setAccessibleName(whose.isEmpty() ? question->text() : whose + QLatin1Char(' ') + question->text());
}

std::optional<Initial> InitialWindow::run() {
  // Cleared first, so closing the window without 次へ can't return a pick from an earlier showing.
  picked_.reset();
  return exec() == QDialog::Accepted ? picked_ : std::nullopt;
}

void InitialWindow::next() {
  // Takes the first initial, in kInitials order, whose button is checked.
  for (const Initial& initial : kInitials) {
    if (kana_->button(initial.optionNumber)->isChecked()) {
      picked_ = initial;
      goForward();
      return;
    }
  }
  // Reached only when no kana is checked, as when the window opens; the window stays open for
  // another try.
  services_.messages.ShowNotEntered(qs(captions::kNotEnteredData));
}

}  // namespace tavi::gui
