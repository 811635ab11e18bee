#include "gui/platform/window_titles.h"

#include <QFontMetrics>
#include <QWidget>

namespace tavi::gui {
namespace {

constexpr int kTitleBarButtons = 120;  // pixels for the icon and the close, maximise and minimise buttons

bool isLatin(QChar c) { return c.unicode() < 0x3000; }

}  // namespace

QString unpaddedCaption(const QString& caption) {
  const QString text = caption.trimmed();
  QString plain;
  for (qsizetype i = 0; i < text.size();) {
    if (!text[i].isSpace()) {
      plain += text[i++];
      continue;
    }
    const qsizetype runStart = i;
    while (i < text.size() && text[i].isSpace()) ++i;
    // Japanese has no spaces between words: a blank between two Japanese characters is padding.
    if (isLatin(text[runStart - 1]) || isLatin(text[i])) plain += QLatin1Char(' ');
  }
  return plain;
}

int widthShowingTitle(const QWidget& window) {
  return window.fontMetrics().horizontalAdvance(window.windowTitle()) * 3 / 2 + kTitleBarButtons;
}

}  // namespace tavi::gui
