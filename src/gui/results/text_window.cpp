#include "gui/results/text_window.h"

#include <QLabel>
#include <QPushButton>

#include "core/results/liking_texts.h"
#include "core/state/reading_state.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/value_boxes.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int16_t kHelpTopic = 5;

constexpr Control<ProseBox> kText1{"Text1", {600, 360, 8415, 855}};
constexpr Control<ProseBox> kText2{"Text2", {0, 1200, 9375, 1935}};
constexpr Control<QPushButton> kINSATU{"INSATU", {0, 3120, 1215, 855}, captions::kPrintThis};
constexpr Control<QPushButton> kCommand1{"Command1", {1320, 3120, 1215, 855}, captions::kBackToMenu};
constexpr Control<QPushButton> kMODORU{"MODORU", {2760, 3120, 1215, 855}, captions::kClose};
constexpr Control<QPushButton> kHELP{"HELP", {4080, 3480, 1215, 495}, captions::kHelpButton};
constexpr Control<QLabel> kLabel1{"Label1", {6000, 3240, 2655, 615}, captions::kTextCaption};
constexpr Control<ProseBox> kText3{"Text3", {600, 3960, 8655, 855}};
constexpr Control<ProseBox> kText4{"Text4", {120, 4800, 9375, 1695}};

}  // namespace

TextWindow::TextWindow(ProgramServices& services)
    : ResultWindow("Form7", captions::kTextCaption, 9660, 6975, kHelpTopic, services),
      text1_(placeControl(*this, kText1)),
      text2_(placeControl(*this, kText2)),
      text3_(placeControl(*this, kText3)),
      text4_(placeControl(*this, kText4)) {
  setFont(windowsFont(kMincho, 9));
  for (ProseBox* box : {text1_, text2_, text3_, text4_}) box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  for (ProseBox* heading : {text1_, text3_}) heading->setFont(windowsFont(kMincho, 10.5, true));
  text1_->setAccessibleName(sideName(captions::kProseHeadingName, kSide1));
  text2_->setAccessibleName(sideName(captions::kProseBodyName, kSide1));
  text3_->setAccessibleName(sideName(captions::kProseHeadingName, kSide2));
  text4_->setAccessibleName(sideName(captions::kProseBodyName, kSide2));
  placeTitle(kLabel1, windowsFont(kPGothic, 14.25));

  QPushButton* print = placeControl(*this, kINSATU);
  QPushButton* back = placeControl(*this, kCommand1);
  QPushButton* close = placeControl(*this, kMODORU);
  QPushButton* help = placeControl(*this, kHELP);
  back->setVisible(false);  // until the first printout
  setPrintHidden({print, close, help, back});
  connect(print, &QPushButton::clicked, this, &TextWindow::print);
  connect(back, &QPushButton::clicked, this, &TextWindow::returnToMenu);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(help, &QPushButton::clicked, this, &TextWindow::showHelp);

  const ReadingState& s = state();
  text1_->display(qs(s.textP3));
  text2_->display(qs(s.textP4));
  text3_->display(qs(s.textP1));
  text4_->display(qs(s.textP2));
}

}  // namespace tavi::gui
