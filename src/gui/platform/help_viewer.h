#pragma once
// Help: the program's own Japanese help document, shown at a numbered topic in a
// window beside the program, with the list of its headings beside it: choosing one moves
// the document, and the caret in it, to that heading. The caret moves with the keys, so
// that a screen reader reads the document line by line.
#include <QWidget>
#include <cstdint>
#include <memory>

#include "gui/platform/current_item_focus.h"

class QListWidget;
class QListWidgetItem;
class QTextBrowser;

namespace tavi::gui {

// Help topics: 2 main menu, 4 summary, 5 text window, 6 stored records, 7 data
// creation, 8 and 13 the entry windows, 9 detailed grid, 10 product description,
// 11 compatibility, 12 initial selection.
class HelpTopics {
 public:
  virtual ~HelpTopics() = default;
  // Opens the help at the topic and returns at once.
  virtual void ShowHelpTopic(int16_t topic) = 0;
};

// A non-modal window with the help document. It has no parent window, so the modal
// windows of a reading do not block it.
class HelpViewer final : public QWidget, public HelpTopics {
  Q_OBJECT

 public:
  HelpViewer();

  void ShowHelpTopic(int16_t topic) override;

  // The anchor the document holds for a topic: "topic" + number.
  static QString topicAnchor(int16_t topic);
  // The headings of the document as the list beside it names them (sections and their parts).
  QStringList headings() const;
  // Moves the document to the heading of the list's row and the focus into the document.
  void goToHeading(int row);

 protected:
  // Esc closes the help, as its window's close box does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void listHeadings();

  QListWidget* headings_;
  QTextBrowser* browser_;
  std::unique_ptr<CurrentItemWithFocus> currentHeading_;
};

}  // namespace tavi::gui
