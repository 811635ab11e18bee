/*
 * Builds the detailed result window in one pass: the title, then six buttons, then the grid. Four
 * buttons open or reach other windows through the shared result set, and print and help call the
 * base class. The grid's bounds are set first. Then column 1 gets the row names and columns 2 and
 * 3 get each side's values, with row r of every column describing the same item. The column
 * headings are named next, and styling comes last because it sizes rows from the row count already
 * set.
 */
#include "gui/results/detailed_window.h"

#include <QLabel>
#include <QPushButton>

#include "core/entry/person_name.h"
#include "core/pair/reading_grids.h"
#include "gui/forms/control_kit.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/spread_grid.h"
#include "gui/results/result_grid.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/result_texts.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

// Column widths in pixels: the row names, then the two persons' columns.
constexpr int kNameColumnWidth = 112;
constexpr int kPersonColumnWidth = 190;

}  // namespace

DetailedWindow::DetailedWindow(ProgramServices& services, std::shared_ptr<const Reading> shown)
    : ResultWindow(ResultWindowKind::Detailed, services, std::move(shown)), grid_(placeControl(*this, kGrid)) {
  setFont(windowsFont(kPMincho, 8.25));
  placeTitle(kLabel1, windowsFont(kPGothic, 15.75));

  QPushButton* text = placeControl(*this, kTUGI1);
  QPushButton* print = placeControl(*this, kINSATU);
  QPushButton* close = placeControl(*this, kNEWINPUT);
  QPushButton* compatibility = placeControl(*this, kAISYOU);
  QPushButton* help = placeControl(*this, kCommand1);
  QPushButton* summary = placeControl(*this, kCommand2);
  leadWithButtons({text, print, close, compatibility, help, summary});
  setPrintHidden({print, compatibility, close, text, help, summary});
  connect(text, &QPushButton::clicked, this, [this] { results().open(ResultWindowKind::Text); });
  connect(print, &QPushButton::clicked, this, &DetailedWindow::print);
  // Hiding keeps the window loaded, so the next open brings back this same window instead of
  // loading a new one.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(compatibility, &QPushButton::clicked, this, [this] { results().open(ResultWindowKind::Compatibility); });
  connect(help, &QPushButton::clicked, this, &DetailedWindow::showHelp);
  connect(summary, &QPushButton::clicked, this, [this] { results().open(ResultWindowKind::Summary); });

  grid_->setMaxCols(3);
  // The row count must be set before styleResultGrid, which divides the grid's height by it to
  // choose the row height.
  grid_->setMaxRows(static_cast<int>(texts::kDetailedRowNames.size()));
  fillGridColumn(*grid_, 1, texts::kDetailedRowNames);
  // Both person columns come from the same reading, one per side, in the same row order as
  // kDetailedRowNames.
  fillGridColumn(*grid_, 2, detailedGridColumn(reading(), PairSide::First));
  fillGridColumn(*grid_, 3, detailedGridColumn(reading(), PairSide::Second));
  nameGridColumns(*grid_,
                  {qs(captions::kItemHeading), qs(personName(reading().person1)), qs(personName(reading().person2))});
  // Widths are applied by zero-based index in this order, and the last column also stretches to
  // fill what is left.
  styleResultGrid(*grid_, {kNameColumnWidth, kPersonColumnWidth, kPersonColumnWidth});
}

}  // namespace tavi::gui
