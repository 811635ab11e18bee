/*
 * Builds both person entry windows from one table of what differs between them. PairSide picks the
 * object name, caption, field labels, background, size in twips, help topic, default sex and
 * sample texts. The constructor colours the window, adds its three buttons and tab chain, restores
 * placement, then writes the samples and default options. next passes the field texts and options
 * to takeEntry. A refusal is reported on the failing field; otherwise the entry is kept for run,
 * which returns it only after an accepted exec.
 */
#include "gui/entry/person_entry_window.h"

#include <QApplication>
#include <QPushButton>

#include "gui/forms/control_kit.h"
#include "gui/forms/window_setup.h"
#include "gui/forms/wrapping_button.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

// What differs between the two windows.
struct PersonWindowDesign {
  const char* name;
  std::string_view caption;
  // labels and defaults are references, so the arrays they name must outlive the design; here they
  // are namespace-scope constants.
  const std::array<std::string_view, 10>& labels;
  QColor background;
  int widthTwips;
  int heightTwips;
  int16_t helpTopic;
  Sex sex;
  const std::array<std::string_view, 10>& defaults;  // in field order
};

// Person 2's sample boxes, in the same field order as kSamplePerson1.
constexpr std::array<std::string_view, 10> kSamplePerson2 = {captions::kSampleSurname,
                                                             captions::kSampleFemaleName,
                                                             "44",
                                                             "9",
                                                             "28",
                                                             "12",
                                                             "1",
                                                             "3",
                                                             captions::kSampleBirthplace2,
                                                             "3"};

const PersonWindowDesign kPerson1{
    "Form1", captions::kForm1Caption, captions::kForm1FieldLabels, QColor(0x00, 0x00, 0xC0), 10170, 6255, 8,
    kMale,   kSamplePerson1,
};

const PersonWindowDesign kPerson2{
    "Form2", captions::kForm2Caption, captions::kForm2FieldLabels, QColor(0x80, 0x00, 0x00), 10125, 6285, 13,
    kFemale, kSamplePerson2,
};

// Any side other than First gets Form2's design.
const PersonWindowDesign& design(PairSide person) { return person == PairSide::First ? kPerson1 : kPerson2; }

}  // namespace

// fields_ is built in the initializer list, so the person fields are on the window before the body
// adds buttons and before setTabOrder reads them.
PersonEntryWindow::PersonEntryWindow(PairSide person, ProgramServices& services, QWidget& mainWindow)
    : ChainWindow(QString::fromLatin1(design(person).name), design(person).widthTwips, design(person).heightTwips,
                  design(person).helpTopic, services, mainWindow),
      fields_(*this, design(person).labels) {
  const PersonWindowDesign& d = design(person);
  setWindowTitle(qs(d.caption));
  fillBackground(*this, d.background);
  QPalette colours = palette();
  // White text for the labels against the dark background set just above.
  colours.setColor(QPalette::WindowText, Qt::white);
  // The focus frame and selected text in gold, plainly visible on the dark background.
  colours.setColor(QPalette::Highlight, QColor(0xFF, 0xD8, 0x00));
  colours.setColor(QPalette::HighlightedText, Qt::black);
  setPalette(colours);

  buildButtons();
  setTabOrder();

  restorePlacement();
  fields_.setTexts(d.defaults);
  fields_.selectDefaultOptions(d.sex);
}

std::optional<PersonEntry> PersonEntryWindow::run() {
  // Cleared so a close without an accepted entry returns nothing, even after an earlier showing.
  entry_.reset();
  return exec() == QDialog::Accepted ? entry_ : std::nullopt;
}

void PersonEntryWindow::buildButtons() {
  next_ = placeControl(*this, kNextButton);
  backToMenu_ = placeControl(*this, kBackButton);
  help_ = placeControl(*this, kHelpButton);
  connect(next_, &QPushButton::clicked, this, &PersonEntryWindow::next);
  // Going back to the menu only rejects the dialog, so run returns nothing.
  connect(backToMenu_, &QPushButton::clicked, this, &PersonEntryWindow::reject);
  connect(help_, &QPushButton::clicked, this, &PersonEntryWindow::showHelp);
}

void PersonEntryWindow::setTabOrder() {
  // The fields, "次へ", the option groups, "メニューへ戻る", "ヘルプ", the era group last.
  setTabChain(fields_.tabOrder(next_, {backToMenu_, help_}));
}

void PersonEntryWindow::next() {
  // takeEntry yields either an EntryRefusal or a PersonEntry.
  auto taken = takeEntry(fields_.texts(), fields_.options());
  if (const auto* refusal = std::get_if<EntryRefusal>(&taken)) {
    fields_.refuse(services_.messages, *refusal);
    // The window stays open, with the message shown and the focus in the failing field.
    return;
  }
  entry_ = std::get<PersonEntry>(taken);
  goForward();
  QApplication::beep();
}

}  // namespace tavi::gui
