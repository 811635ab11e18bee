#pragma once
// Printing a grid of many pages as a job the user can watch and stop: a progress window
// over the grid's window (page n of N, told at every tenth, with the settings' cancel
// button) that keeps the windows repainting. A stopped job leaves nothing behind: a PDF
// is made in memory and written only once whole; a printer's job is aborted.
#include <QString>

class QPagedPaintDevice;

namespace tavi::gui {

class MessageBoxes;
class SpreadGrid;
struct GridPrintSettings;

enum class GridPrintResult { Printed, Cancelled, Failed };

// Prints the grid on the printer, showing the progress window while the pages are made.
GridPrintResult printWithProgress(QPagedPaintDevice& printer, SpreadGrid& grid, const GridPrintSettings& settings);

// On the default printer; without one, as a PDF in pdfFolder named by the window's caption
// and the time, and the user is told where. A stopped job is said as such.
void printGridJob(SpreadGrid& grid, const GridPrintSettings& settings, MessageBoxes& messages,
                  const QString& pdfFolder);

}  // namespace tavi::gui
