#include "gui/entry/initial_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/entry/initials.h"
#include "core/platform/twips.h"
#include "core/shell/reading_state.h"
#include "gui/platform/fonts.h"
#include "gui/platform/help_viewer.h"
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
constexpr int kChartLeft = 16;  // pixels: keeps the first column off the window's edge

QRect twipsRect(int left, int top, int width, int height) {
  return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace

InitialWindow::InitialWindow(ProgramServices& services, QWidget& mainWindow)
    : ChainWindow(QStringLiteral("Form15"), {twipsToPixels(10200), twipsToPixels(7065)}, services, mainWindow),
      kana_(new QButtonGroup(this)),
      prompt_(new QLineEdit(this)) {
  setWindowTitle(qs(captions::kInitialCaption));

  prompt_->setObjectName(QStringLiteral("Text1"));
  prompt_->setReadOnly(true);
  prompt_->setGeometry(twipsRect(0, 0, 3135, 570).translated(kChartLeft, 2));
  prompt_->setFont(windowsFont(kPMincho, 15.75));
  prompt_->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFF80; color: #C00000; }"));

  auto* question = new QLabel(qs(captions::kInitialQuestion), this);
  question->setObjectName(QStringLiteral("Label2"));
  question->setFont(windowsFont(kMincho, 18, true, true));
  question->setAutoFillBackground(true);
  question->setStyleSheet(QStringLiteral("QLabel { background: #00FFFF; color: black; }"));
  question->adjustSize();
  question->move(prompt_->geometry().right() + 1, 2);
  question->resize(question->width() + 4, prompt_->height());

  QFont kanaFont = windowsFont(kPGothic, 9);
  for (const Initial& initial : kInitials) {
    auto* button = new QRadioButton(qs(initial.kana), this);
    button->setObjectName(QStringLiteral("Option%1").arg(initial.optionNumber));
    button->setFont(kanaFont);
    button->setGeometry(twipsRect(kColumns[static_cast<std::size_t>(initial.column)],
                                  kFirstRow + initial.row * kRowStep, kButtonWidth, kButtonHeight)
                            .translated(kChartLeft, 0));
    kana_->addButton(button, initial.optionNumber);
  }

  QPushButton* quit = addButton("MODORU", captions::kQuitButton, {500, 80, 130, 44});
  QPushButton* help = addButton("Command2", captions::kHelpButton, {500, 150, 130, 44});
  QPushButton* next = addButton("Command1", captions::kNext, {500, 340, 130, 56});
  connect(quit, &QPushButton::clicked, this, [this] { services_.endProgram(); });
  connect(help, &QPushButton::clicked, this, [this] { services_.help.ShowHelpTopic(kHelpTopic); });
  connect(next, &QPushButton::clicked, this, &InitialWindow::next);

  restorePlacement();
  prompt_->setText(qs(services.state.initialPromptLabel));
  prompt_->setCursorPosition(0);
}

void InitialWindow::next() {
  for (const Initial& initial : kInitials) {
    if (kana_->button(initial.optionNumber)->isChecked()) {
      services_.state.currentInitial = std::string(initial.code);
      goForward();
      return;
    }
  }
  services_.messages.ShowNotEntered(qs(captions::kNotEnteredData));
}

}  // namespace tavi::gui
