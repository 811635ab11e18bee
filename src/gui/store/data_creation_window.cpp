/*
 * Runs the data-creation window in two modes. One is a modeless new-person window that deletes
 * itself on close. The other, reached through editStored, is an application-modal correction of a
 * stored person that runs in a local event loop until the window closes. cmdToroku_Click asks for
 * confirmation, then calls registerNew or saveEdit. Each runs its store call inside tryStore and
 * turns the outcome into a refusal, a warning, the next sample, or a saved result followed by a
 * close. Year-data errors from either path are reported and may end the program.
 */
#include "gui/store/data_creation_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/chart/year_data_error.h"
#include "core/chart/year_data_folder.h"
#include "core/entry/initials.h"
#include "core/entry/person_name.h"
#include "core/platform/twips.h"
#include "core/store/data_creation.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/window_setup.h"
#include "gui/forms/wrapping_button.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/store_attempt.h"
#include "gui/store/initial_combo_box.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/messages.h"
#include "resources/texts/store_messages.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

// Ends a local event loop when the watched window closes.
class CloseWatcher final : public QObject {
 public:
  CloseWatcher(QEventLoop& loop, QObject* parent) : QObject(parent), loop_(loop) {}
  // Returning false lets the window still receive and handle its own close. The watcher is
  // parented to the window, so it is deleted along with it.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

// The sizes and position are in twips and converted by twipsToPixels. restorePlacement may replace
// the designed position.
constexpr int kWidthTwips = 10170;
constexpr int kHeightTwips = 6255;
constexpr int kLeftTwips = 375;  // of the frame
constexpr int kTopTwips = 1080;
constexpr int16_t kHelpTopic = 7;

// The boxes after a stored person, in field order.
constexpr std::array<std::string_view, 10> kNextSample = {captions::kNextSampleSurname,
                                                          captions::kNextSampleName,
                                                          "44",
                                                          "1",
                                                          "8",
                                                          "12",
                                                          "1",
                                                          "3",
                                                          captions::kSampleBirthplace1,
                                                          "3"};

}  // namespace

// Only the new-person mode deletes itself on close. editStored's window lives on its stack and its
// saved_ is read after the close, so deleting it on close would free a stack object.
DataCreationWindow::DataCreationWindow(ProgramServices& services, DBase& store)
    : DataCreationWindow(services, store, std::nullopt) {
  setAttribute(Qt::WA_DeleteOnClose);
}

DataCreationWindow::DataCreationWindow(ProgramServices& services, DBase& store, std::optional<StoredPersonEdit> edit)
    : ModelessWindow("frmInputTavi", captions::kDataCreationCaption, kWidthTwips, kHeightTwips, kHelpTopic, services),
      store_(store),
      edit_(std::move(edit)),
      fields_(*this, captions::kForm1FieldLabels) {
  fillBackground(*this, QColor(0xFF, 0xFF, 0x00));
  move(twipsToPixels(kLeftTwips), twipsToPixels(kTopTwips));

  buildControls();
  setTabOrder();

  restorePlacement();
  cboListSet();
  // Edit mode shows the stored person and initial and relabels the back button. It returns before
  // the sample is filled, so samples appear only for new persons.
  if (edit_) {
    setWindowTitle(qs(captions::kEditCaptionPrefix) + qs(personName(edit_->person)));
    fields_.showPerson(edit_->person);
    initial_->setEditText(qs(edit_->initial));
    backToMenu_->setText(qs(captions::kCloseWithoutSaving));
    return;
  }
  // A new person starts from person 1's sample, with the male option selected.
  fields_.setTexts(kSamplePerson1);
  fields_.selectDefaultOptions(kMale);
}

std::optional<UpdatePersonOutcome::Kind> DataCreationWindow::editStored(ProgramServices& services, DBase& store,
                                                                        const StoredPersonEdit& edit) {
  DataCreationWindow window(services, store, edit);
  // Application modality plus a local loop make editStored block until the window closes, and the
  // CloseWatcher then quits the loop.
  window.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  window.installEventFilter(new CloseWatcher(loop, &window));
  window.show();
  loop.exec();
  // saved_ stays nullopt unless saveEdit reached its end. The window is destroyed when this
  // returns.
  return window.saved_;
}

void DataCreationWindow::buildControls() {
  backToMenu_ = placeControl(*this, kBackButton);
  help_ = placeControl(*this, kHelpButton);
  register_ = placeControl(*this, kRegisterButton);
  QLabel* note = placeControl(*this, kInitialNote);
  initial_ = placeControl(*this, kInitialBox);
  storedNote_ = placeControl(*this, kStoredNote);
  // The box's text field and its list take the focus; a screen reader names them as the box.
  for (QWidget* part : {static_cast<QWidget*>(initial_->lineEdit()), static_cast<QWidget*>(initial_->view())})
    part->setAccessibleName(initial_->accessibleName());
  note->setBuddy(initial_);
  connect(register_, &QPushButton::clicked, this, &DataCreationWindow::cmdToroku_Click);
  // Closing goes through closeEvent, which shows the main window again in the new-person mode.
  connect(backToMenu_, &QPushButton::clicked, this, &DataCreationWindow::close);
  connect(help_, &QPushButton::clicked, this, &DataCreationWindow::showHelp);
}

void DataCreationWindow::setTabOrder() {
  // The fields, "登録", the option groups, "メニューへ戻る", "ヘルプ", the eras, the initial box last.
  QList<QWidget*> order = fields_.tabOrder(register_, {backToMenu_, help_});
  order.append(initial_);
  setTabChain(order);
}

void DataCreationWindow::cboListSet() {
  for (std::string_view entry : kInitialListEntries) initial_->addItem(qs(entry));
  // Selects the second entry of the list.
  initial_->setCurrentIndex(1);
}

void DataCreationWindow::cmdToroku_Click() {
  // The question names the person and the table, so that a person is never filed under
  // an initial the user did not see.
  const std::string initial = utf8(initial_->currentText());
  const EntryTexts typed = fields_.texts();
  const std::string name = personName(typed.surname, typed.givenName);
  // Any answer but Yes leaves the store untouched.
  if (services_.messages.ConfirmRegister(qs(messages::registerDestination(name, initial, kanaOfInitial(initial)))) !=
      MessageAnswer::Yes)
    return;
  try {
    // YearDataError from either path is caught here. The window stays open unless the error ends
    // the program.
    edit_ ? saveEdit(initial) : registerNew(name, initial);
  } catch (const YearDataError& error) {
    reportYearDataError(error);
  }
}

void DataCreationWindow::registerNew(const std::string& name, const std::string& initial) {
  RegisterOutcome outcome;
  // A true result from tryStore means the store call did not complete, so outcome is not read.
  if (tryStore(services_.messages, [&] {
        outcome = registerPerson(currentYearDataFolder(services_.folders), store_, fields_.texts(), fields_.options(),
                                 initial);
      }))
    return;
  switch (outcome.kind) {
    // For a refusal or a bad initial, the window stays open with the typed input.
    case RegisterOutcome::Kind::Refused: fields_.refuse(services_.messages, *outcome.refusal); return;
    case RegisterOutcome::Kind::InvalidInitial: refuseInitial(); return;
    case RegisterOutcome::Kind::Stored:
      storedNote_->setText(qs(messages::registeredAt(name, outcome.initial, outcome.num)));
      // The accessible name is updated too, so a screen reader reads the new note.
      storedNote_->setAccessibleName(storedNote_->text());
      FirstINPUT();
      return;
  }
}

void DataCreationWindow::saveEdit(const std::string& initial) {
  UpdatePersonOutcome outcome;
  if (tryStore(services_.messages, [&] {
        // The original initial and identity locate the record as the list showed it. The new
        // initial may differ, in which case the record moves.
        outcome = updatePerson(currentYearDataFolder(services_.folders), store_, edit_->initial, edit_->identity,
                               fields_.texts(), fields_.options(), initial);
      }))
    return;
  switch (outcome.kind) {
    case UpdatePersonOutcome::Kind::Refused: fields_.refuse(services_.messages, *outcome.refusal); return;
    case UpdatePersonOutcome::Kind::InvalidInitial: refuseInitial(); return;
    // NotFound and Changed warn, then fall through, so the caller still learns which kind happened
    // and the window closes.
    case UpdatePersonOutcome::Kind::NotFound:
    case UpdatePersonOutcome::Kind::Changed: services_.messages.ShowWarning(qs(messages::kEditedRecordChanged)); break;
    case UpdatePersonOutcome::Kind::Updated: break;
  }
  // Only a completed save sets saved_. Refusals returned earlier, leaving it empty and the window
  // open.
  saved_ = outcome.kind;
  close();
}

void DataCreationWindow::refuseInitial() {
  QApplication::beep();
  // The warning is tied to the box, and the focus goes back there for a retry.
  services_.messages.ShowWarning(qs(messages::kInvalidInitial), initial_);
  initial_->setFocus(Qt::OtherFocusReason);
}

void DataCreationWindow::FirstINPUT() {
  fields_.setTexts(kNextSample);
  fields_.field(EntryField::Surname)->setFocus(Qt::OtherFocusReason);
}

void DataCreationWindow::reportYearDataError(const YearDataError& error) {
  // A year outside the data ends the program, as it does in a reading.
  if (error.endsProgram()) QApplication::beep();
  services_.messages.ShowWarning(QString::fromUtf8(error.what()));
  if (error.endsProgram()) services_.endProgram();
}

void DataCreationWindow::closeEvent(QCloseEvent* event) {
  // The base class handles the close first.
  ModelessWindow::closeEvent(event);
  // A correction goes back to the list it was opened from.
  if (services_.mainWindow && !edit_) services_.mainWindow->show();
}

}  // namespace tavi::gui
