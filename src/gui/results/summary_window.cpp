#include "gui/results/summary_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/platform/twips.h"
#include "core/results/liking_texts.h"
#include "core/shell/reading_state.h"
#include "gui/platform/fonts.h"
#include "gui/platform/help_viewer.h"
#include "gui/platform/image_list.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/window_placement_qt.h"
#include "gui/platform/window_printer.h"
#include "gui/results/result_windows.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int16_t kHelpTopic = 4;
constexpr QSize kFaceSize(150, 150);

// The phrase rows, top to bottom, in pixels (3120 to 6000 twips).
constexpr int kRowPersonality = 208;
constexpr int kRowLooks = 240;
constexpr int kRowReliance = 272;
constexpr int kRowValues = 304;
constexpr int kRowSexual = 336;
constexpr int kRowConversation = 368;
constexpr int kRowInitiative = 400;

// Person 1's side is the left column, person 2's the right one.
constexpr int kLeftPhrase = 0, kLeftPhraseWidth = 222, kLeftScore = 224;
constexpr int kRightPhrase = 360, kRightPhraseWidth = 240, kRightScore = 602;
constexpr int kScoreWidth = 40;
constexpr int kRowHeight = 26;
constexpr int kMiddle = 268, kMiddleWidth = 90;

QString number(int16_t value) { return QString::number(value); }

}  // namespace

SummaryWindow::SummaryWindow(ProgramServices& services, QWidget& mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      mainWindow_(&mainWindow),
      image1_(new QLabel(this)),
      image2_(new QLabel(this)) {
  setObjectName(QStringLiteral("Form17"));
  setWindowTitle(qs(captions::kSummaryCaption));
  setFont(windowsFont(kMincho, 9));
  setFixedSize(twipsToPixels(9660), twipsToPixels(6720));

  auto* title = new QLabel(qs(captions::kSummaryTitle), this);
  title->setObjectName(QStringLiteral("Label4"));
  title->setFont(windowsFont(kGothic, 14.25));
  title->setStyleSheet(QStringLiteral("QLabel { background: white; color: #C00000; padding: 1px 4px; }"));
  title->move(200, 8);
  title->adjustSize();

  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setGeometry(QRect(QPoint(24, 0), kFaceSize));
  image2_->setObjectName(QStringLiteral("Image2"));
  image2_->setGeometry(QRect(QPoint(464, 0), kFaceSize));

  box("Text23", {200, 40, 116, 24});
  box("Text25", {200, 72, 116, 24});
  box("Text24", {320, 40, 116, 24});
  box("Text26", {320, 72, 116, 24});

  auto label = [this](const char* name, std::string_view caption, QRect place) {
    auto* l = new QLabel(qs(caption), this);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setGeometry(place);
  };
  label("Label1", captions::kHeFeels, {200, 110, 132, 34});
  label("Label11", captions::kSheFeels, {336, 110, 126, 34});
  label("Label2", captions::kDegreeOfLiking, {96, 156, 96, 18});
  label("Label3", captions::kDegreeOfLiking, {448, 156, 96, 18});

  box("Text9", {192, 152, 44, 24});
  box("Text10", {360, 152, 44, 24});
  box("Text1", {0, 176, 265, 24});
  box("Text11", {360, 176, 281, 24});

  struct PhraseRow {
    const char* left;
    const char* leftScore;
    const char* right;
    const char* rightScore;
    int top;
    bool multiLine;
  };
  for (const PhraseRow& row : {
           PhraseRow{"Text2", "Text19", "Text12", "Text20", kRowPersonality, false},
           PhraseRow{"Text3", "Text21", "Text13", "Text22", kRowLooks, false},
           PhraseRow{"Text4", nullptr, "Text14", nullptr, kRowReliance, false},
           PhraseRow{"Text5", nullptr, "Text15", nullptr, kRowValues, true},
           PhraseRow{"Text6", nullptr, "Text16", nullptr, kRowSexual, true},
           PhraseRow{"Text7", nullptr, "Text17", nullptr, kRowConversation, false},
           PhraseRow{"Text8", nullptr, "Text18", nullptr, kRowInitiative, false},
       }) {
    int leftWidth = row.leftScore ? kLeftPhraseWidth : kLeftScore + kScoreWidth;
    int rightWidth = row.rightScore ? kRightPhraseWidth : kRightScore + kScoreWidth - kRightPhrase;
    int height = row.multiLine ? 30 : kRowHeight;
    box(row.left, {kLeftPhrase, row.top, leftWidth, height}, row.multiLine);
    box(row.right, {kRightPhrase, row.top, rightWidth, height}, row.multiLine);
    if (row.leftScore) box(row.leftScore, {kLeftScore, row.top, kScoreWidth, height});
    if (row.rightScore) box(row.rightScore, {kRightScore, row.top, kScoreWidth, height});
  }

  QPushButton* print = button("Command4", captions::kPrintThis, {kMiddle, 208, kMiddleWidth, 40});
  QPushButton* details = button("Command1", captions::kDetails, {kMiddle, 264, kMiddleWidth, 40});
  QPushButton* back = button("Command2", captions::kBackToMenu, {kMiddle, 320, kMiddleWidth, 40});
  QPushButton* help = button("Command3", captions::kHelpButton, {kMiddle, 400, kMiddleWidth, 30});
  printHidden_ = {details, back, help, print};
  connect(print, &QPushButton::clicked, this, [this] { services_.printer.PrintWindow(*this, printHidden_); });
  details->setEnabled(static_cast<bool>(services_.openDetailedWindow));
  connect(details, &QPushButton::clicked, this, [this] { services_.openDetailedWindow(); });
  connect(back, &QPushButton::clicked, this, &QWidget::close);
  connect(help, &QPushButton::clicked, this, [this] { services_.help.ShowHelpTopic(kHelpTopic); });

  restoreWindowPlacement(*this, services_.placements);
  fill();
}

QWidget* SummaryWindow::box(const char* name, QRect place, bool multiLine) {
  QWidget* w;
  if (multiLine) {
    auto* edit = new QPlainTextEdit(this);
    edit->setReadOnly(true);
    edit->setFont(windowsFont(kMincho, 8.25));
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->document()->setDocumentMargin(1);
    w = edit;
  } else {
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(true);
    w = edit;
  }
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(place);
  return w;
}

void SummaryWindow::setBoxText(const char* name, const QString& text) {
  QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    line->setText(text);
    line->setCursorPosition(0);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setPlainText(text);
  }
}

QPushButton* SummaryWindow::button(const char* name, std::string_view caption, QRect place) {
  auto* b = new QPushButton(qs(caption), this);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(place);
  return b;
}

void SummaryWindow::setPicture(QLabel* image, std::string_view key) {
  image->setPixmap(services_.images.picture(key, kFaceSize));
  image->setProperty("pictureKey", qs(key));
}

void SummaryWindow::fill() {
  const ReadingState& s = services_.state;
  // Numbers and pictures first, then person 1's side and person 2's side top to bottom.
  setBoxText("Text9", number(s.scores12.likingTotal));
  setBoxText("Text10", number(s.scores21.likingTotal));
  setBoxText("Text23", qs(s.person1.surname));
  setBoxText("Text25", qs(s.person1.givenName));
  setBoxText("Text24", qs(s.person2.surname));
  setBoxText("Text26", qs(s.person2.givenName));
  setPicture(image1_, facePictureKey(kSide1, s.scores12.likingTotal));
  setPicture(image2_, facePictureKey(kSide2, s.scores21.likingTotal));

  struct Side {
    const ScoreSet& scores;
    int side;
    const std::string& likingText;
    std::array<const char*, 10> boxes;  // liking text, phrases, personality and looks scores
  };
  for (const Side& side : {
           Side{s.scores12, kSide1, s.likingText1,
                {"Text1", "Text2", "Text19", "Text3", "Text21", "Text4", "Text5", "Text6", "Text7", "Text8"}},
           Side{s.scores21, kSide2, s.likingText2,
                {"Text11", "Text12", "Text20", "Text13", "Text22", "Text14", "Text15", "Text16", "Text17", "Text18"}},
       }) {
    AspectPhrases p = aspectPhrases(side.scores, side.side);
    setBoxText(side.boxes[0], qs(side.likingText));
    setBoxText(side.boxes[1], qs(p.personality));
    setBoxText(side.boxes[2], number(side.scores.personalityScore));
    setBoxText(side.boxes[3], qs(p.looks));
    setBoxText(side.boxes[4], number(side.scores.looksScore));
    setBoxText(side.boxes[5], qs(p.reliance));
    setBoxText(side.boxes[6], qs(p.values));
    setBoxText(side.boxes[7], qs(p.sexual));
    setBoxText(side.boxes[8], qs(p.conversation));
    setBoxText(side.boxes[9], qs(p.initiative));
  }
}

void SummaryWindow::closeEvent(QCloseEvent* event) {
  saveWindowPlacement(*this, services_.placements);
  services_.state.returnToMenu = 1;
  if (mainWindow_) mainWindow_->show();
  services_.results.CloseResultWindows();
  event->accept();
}

}  // namespace tavi::gui
