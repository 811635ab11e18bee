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

TextWindow::TextWindow(ProgramServices& services)
    : ResultWindow(ResultWindowKind::Text, services),
      heading1_(placeControl(*this, kText1)),
      body1_(placeControl(*this, kText2)),
      heading2_(placeControl(*this, kText3)),
      body2_(placeControl(*this, kText4)) {
  setFont(windowsFont(kMincho, 9));
  for (ProseBox* box : {heading1_, body1_, heading2_, body2_}) box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  for (ProseBox* heading : {heading1_, heading2_}) heading->setFont(windowsFont(kMincho, 10.5, true));
  heading1_->setAccessibleName(sideName(captions::kProseHeadingName, kSide1));
  body1_->setAccessibleName(sideName(captions::kProseBodyName, kSide1));
  heading2_->setAccessibleName(sideName(captions::kProseHeadingName, kSide2));
  body2_->setAccessibleName(sideName(captions::kProseBodyName, kSide2));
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
  heading1_->display(qs(s.textP3));
  body1_->display(qs(s.textP4));
  heading2_->display(qs(s.textP1));
  body2_->display(qs(s.textP2));
}

}  // namespace tavi::gui
