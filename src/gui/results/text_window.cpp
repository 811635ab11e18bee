#include "gui/results/text_window.h"

#include <QLabel>
#include <QPushButton>

#include "core/results/liking_texts.h"
#include "core/shell/reading_state.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/value_boxes.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int16_t kHelpTopic = 5;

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
