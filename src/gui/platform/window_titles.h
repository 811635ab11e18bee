#pragma once
// Captions as titles and file names: without the blanks a caption is padded with, and
// windows wide enough for their title bar to show the title whole.
#include <QString>

class QWidget;

namespace tavi::gui {

// The caption without its padding: a run of blanks (full-width ones too) between two
// Japanese characters goes, any other run becomes one space, none at the ends.
// "ファイルからデータを　　　　　　入力" → "ファイルからデータを入力".
QString unpaddedCaption(const QString& caption);

// A width at which the window's title bar shows its title whole beside the buttons the
// window manager puts there, however short the window's own content.
int widthShowingTitle(const QWidget& window);

}  // namespace tavi::gui
