#include "gui/platform/help_viewer.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/platform/bring_forward.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/resources.h"
#include "gui/platform/window_placement_qt.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int kRoomBelow = 2000;  // pixels: more than the viewer is high

}  // namespace

HelpViewer::HelpViewer() : browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpViewer"));
  setWindowTitle(qs(captions::kHelpCaption));
  setWindowFlag(Qt::Window);
  browser_->setObjectName(QStringLiteral("helpText"));
  browser_->setAccessibleName(windowTitle());
  browser_->setOpenExternalLinks(false);
  browser_->setFont(windowsFont(kPGothic, 10.5));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 560);
}

QString HelpViewer::topicAnchor(int16_t topic) { return QStringLiteral("topic%1").arg(topic); }

void HelpViewer::ShowHelpTopic(int16_t topic) {
  QUrl document(QStringLiteral("qrc") + resourcePath(QStringLiteral("help/tavi_help.html")));
  if (browser_->source() != document) {
    browser_->setSource(document);
    // Room below the last topic, so that it too opens at the top of the viewer.
    QTextFrameFormat page = browser_->document()->rootFrame()->frameFormat();
    page.setBottomMargin(kRoomBelow);
    browser_->document()->rootFrame()->setFrameFormat(page);
  }
  if (!testAttribute(Qt::WA_Moved)) placeFirstOnScreen(*this);  // later, where the user left it
  bringForward(*this);
  browser_->scrollToAnchor(topicAnchor(topic));
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tavi::gui
