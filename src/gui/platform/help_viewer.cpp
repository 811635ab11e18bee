#include "gui/platform/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include "gui/platform/bring_forward.h"
#include "gui/platform/current_item_focus.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/resources.h"
#include "gui/platform/window_placement_qt.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

constexpr int kRoomBelow = 2000;  // pixels: more than the viewer is high
constexpr int kHeadingsWidth = 200;
constexpr int kHeadingRole = Qt::UserRole;  // a row's heading: its place in the document

// Where the anchor lies: the start of the block it names (an empty anchor stands alone
// before its heading: then the heading's), or -1.
int anchorPosition(const QTextDocument& document, const QString& anchor) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    bool found = block.charFormat().anchorNames().contains(anchor);
    for (auto it = block.begin(); !found && !it.atEnd(); ++it)
      found = it.fragment().charFormat().anchorNames().contains(anchor);
    if (!found) continue;
    while (block.text().trimmed().isEmpty() && block.next().isValid()) block = block.next();
    return block.position();
  }
  return -1;
}

}  // namespace

HelpViewer::HelpViewer() : headings_(new QListWidget(this)), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpViewer"));
  setWindowTitle(qs(captions::kHelpCaption));
  setWindowFlag(Qt::Window);
  headings_->setObjectName(QStringLiteral("helpHeadings"));
  headings_->setAccessibleName(qs(captions::kHelpHeadingsName));
  headings_->setFont(windowsFont(kPGothic, 10.5));
  headings_->setFixedWidth(kHeadingsWidth);
  headings_->setWordWrap(true);  // a long heading on two lines, not cut
  headings_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  browser_->setObjectName(QStringLiteral("helpText"));
  browser_->setAccessibleName(windowTitle());
  browser_->setOpenExternalLinks(false);
  browser_->setFont(windowsFont(kPGothic, 10.5));
  browser_->setTextInteractionFlags(browser_->textInteractionFlags() | Qt::TextSelectableByKeyboard);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(headings_);
  layout->addWidget(browser_);
  setTabOrder(browser_, headings_);  // the document first
  currentHeading_ = std::make_unique<CurrentItemWithFocus>(*headings_);
  connect(headings_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { goToHeading(headings_->row(item)); });
  resize(640 + kHeadingsWidth, 560);
}

void HelpViewer::listHeadings() {
  headings_->clear();
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level < 2 || block.text().trimmed().isEmpty()) continue;
    // A part under its section, indented.
    auto* item = new QListWidgetItem((level > 2 ? QStringLiteral("　") : QString()) + block.text().trimmed());
    item->setData(kHeadingRole, block.position());
    headings_->addItem(item);
  }
  headings_->scrollToTop();
}

QStringList HelpViewer::headings() const {
  QStringList texts;
  for (int row = 0; row < headings_->count(); ++row) texts << headings_->item(row)->text().trimmed();
  return texts;
}

void HelpViewer::goToHeading(int row) {
  const QListWidgetItem* item = headings_->item(row);
  if (!item) return;
  QTextCursor caret(browser_->document());
  caret.setPosition(item->data(kHeadingRole).toInt());
  browser_->setTextCursor(caret);
  // The heading at the top of the view, as a topic opens.
  const QRectF place = browser_->document()->documentLayout()->blockBoundingRect(caret.block());
  browser_->verticalScrollBar()->setValue(static_cast<int>(place.top()));
  browser_->setFocus(Qt::OtherFocusReason);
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
    listHeadings();
  }
  if (!testAttribute(Qt::WA_Moved)) placeFirstOnScreen(*this);  // later, where the user left it
  bringForward(*this);
  browser_->scrollToAnchor(topicAnchor(topic));
  // Reading starts at the topic: the caret and the focus there, the list on its heading.
  const int position = anchorPosition(*browser_->document(), topicAnchor(topic));
  if (position < 0) return;
  QTextCursor caret(browser_->document());
  caret.setPosition(position);
  browser_->setTextCursor(caret);
  browser_->setFocus(Qt::OtherFocusReason);
  for (int row = 0; row < headings_->count(); ++row)
    if (headings_->item(row)->data(kHeadingRole).toInt() == position)
      currentHeading_->keep(headings_->model()->index(row, 0));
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
