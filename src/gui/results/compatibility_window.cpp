/*
 * Builds the compatibility result window. Each control is placed at its designed position, the
 * fonts are set, and the four buttons are wired to hide, print, return to the menu and show help.
 * A two-column grid is then filled with the item names and the reading's compatibility values, and
 * the whole composed text goes into the prose box below it.
 */
#include "gui/results/compatibility_window.h"

#include <QLabel>
#include <QPushButton>

#include "core/pair/reading_grids.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/value_boxes.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/spread_grid.h"
#include "gui/results/result_grid.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/result_texts.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int kNameColumnWidth = 150;
constexpr int kValueColumnWidth = 270;

}  // namespace

// grid_ and txtBun_ are set in the initialiser list because the constructor body already uses
// them, for example as the buddy of Label2.
CompatibilityWindow::CompatibilityWindow(ProgramServices& services, std::shared_ptr<const Reading> shown)
    : ResultWindow(ResultWindowKind::Compatibility, services, std::move(shown)),
      grid_(placeControl(*this, kGrid)),
      txtBun_(placeControl(*this, kTxtBun)) {
  setFont(windowsFont(kPMincho, 8.25));
  placeTitle(kLabel1, windowsFont(kGothic, 14.25));
  placeControl(*this, kLabel2)->setBuddy(txtBun_);
  txtBun_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  QPushButton* close = placeControl(*this, kMODORU);
  QPushButton* print = placeControl(*this, kINSATU);
  QPushButton* back = placeControl(*this, kNEWINPUT);
  QPushButton* help = placeControl(*this, kCommand1);
  leadWithButtons({close, print, back, help});
  back->setVisible(false);  // until the first printout
  // All four buttons are listed, so a printout shows none of them.
  setPrintHidden({print, close, back, help});
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(print, &QPushButton::clicked, this, &CompatibilityWindow::print);
  connect(back, &QPushButton::clicked, this, &CompatibilityWindow::returnToMenu);
  connect(help, &QPushButton::clicked, this, &CompatibilityWindow::showHelp);

  grid_->setMaxCols(2);
  // The row count comes from the names list, so every name has its own row; columns 1 and 2 are
  // the two allowed by setMaxCols(2).
  grid_->setMaxRows(static_cast<int>(texts::kCompatibilityRowNames.size()));
  fillGridColumn(*grid_, 1, texts::kCompatibilityRowNames);
  fillGridColumn(*grid_, 2, compatibilityGridColumn(reading()));
  nameGridColumns(*grid_, {qs(captions::kItemHeading), qs(captions::kCompatibilityValueHeading)});
  // The name column gets 150 and the value column 270, in the order the columns were filled.
  styleResultGrid(*grid_, {kNameColumnWidth, kValueColumnWidth});
  txtBun_->display(qs(reading().compatibility.whole()));
}

}  // namespace tavi::gui
