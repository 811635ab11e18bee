/*
 * Builds the text window: four prose boxes are placed in the initializer list, and then fonts,
 * scroll bars and screen-reader names are set on them. After the title and four buttons are placed
 * and connected, the boxes are filled from the reading's two feeling texts. feeling12 goes to the
 * upper pair and feeling21 to the lower pair.
 */
#include "gui/results/text_window.h"

#include <QLabel>
#include <QPushButton>

#include "core/results/liking_texts.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/value_boxes.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {

TextWindow::TextWindow(ProgramServices& services, std::shared_ptr<const Reading> shown)
    : ResultWindow(ResultWindowKind::Text, services, std::move(shown)),
      heading1_(placeControl(*this, kText1)),
      body1_(placeControl(*this, kText2)),
      heading2_(placeControl(*this, kText3)),
      body2_(placeControl(*this, kText4)) {
  setFont(windowsFont(kMincho, 9));
  // A scroll bar appears only when a box's text is longer than the box.
  for (ProseBox* box : {heading1_, body1_, heading2_, body2_}) box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The headings use bold 10.5, and the bodies keep the window's 9.
  for (ProseBox* heading : {heading1_, heading2_}) heading->setFont(windowsFont(kMincho, 10.5, true));
  heading1_->setAccessibleName(sideName(captions::kProseHeadingName, PairSide::First));
  body1_->setAccessibleName(sideName(captions::kProseBodyName, PairSide::First));
  heading2_->setAccessibleName(sideName(captions::kProseHeadingName, PairSide::Second));
  body2_->setAccessibleName(sideName(captions::kProseBodyName, PairSide::Second));
  placeTitle(kLabel1, windowsFont(kPGothic, 14.25));

  QPushButton* print = placeControl(*this, kINSATU);
  QPushButton* back = placeControl(*this, kCommand1);
  QPushButton* close = placeControl(*this, kMODORU);
  QPushButton* help = placeControl(*this, kHELP);
  leadWithButtons({close, print, back, help});
  back->setVisible(false);  // until the first printout
  setPrintHidden({print, close, help, back});
  connect(print, &QPushButton::clicked, this, &TextWindow::print);
  // This button goes back to the menu, while "close" below only hides the window, so it can be
  // reopened unchanged.
  connect(back, &QPushButton::clicked, this, &TextWindow::returnToMenu);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(help, &QPushButton::clicked, this, &TextWindow::showHelp);

  // feeling12 fills the upper heading and body, and feeling21 fills the lower pair.
  const Reading& r = reading();
  heading1_->display(qs(r.feeling12.heading));
  body1_->display(qs(r.feeling12.body));
  heading2_->display(qs(r.feeling21.heading));
  body2_->display(qs(r.feeling21.body));
}

}  // namespace tavi::gui
