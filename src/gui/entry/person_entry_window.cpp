#include "gui/entry/person_entry_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/entry/entry_fields.h"
#include "core/entry/eras.h"
#include "core/shell/reading_state.h"
#include "gui/forms/control_kit.h"
#include "gui/platform/help_viewer.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {
namespace {

// What differs between the two windows.
struct PersonWindowDesign {
  const char* name;
  std::string_view caption;
  const std::array<std::string_view, 10>& labels;
  QColor background;
  int widthTwips;
  int heightTwips;
  int16_t helpTopic;
  int16_t sex;
  // Defaults in field order: surname, given name, year, month, day, hour, minute,
  // work success, birthplace, looks.
  std::array<std::string_view, 10> defaults;
};

const PersonWindowDesign kPerson1{
    "Form1",
    captions::kForm1Caption,
    captions::kForm1FieldLabels,
    QColor(0x00, 0x00, 0xC0),
    10170,
    6255,
    8,
    kMale,
    {captions::kSampleSurname, captions::kSampleMaleName, "37", "1", "8", "12", "1", "3",
     captions::kSampleBirthplace1, "3"},
};

const PersonWindowDesign kPerson2{
    "Form2",
    captions::kForm2Caption,
    captions::kForm2FieldLabels,
    QColor(0x80, 0x00, 0x00),
    10125,
    6285,
    13,
    kFemale,
    {captions::kSampleSurname, captions::kSampleFemaleName, "44", "9", "28", "12", "1", "3",
     captions::kSampleBirthplace2, "3"},
};

const PersonWindowDesign& design(int person) { return person == 1 ? kPerson1 : kPerson2; }

// The fields: one row each, label on the left, box on the right (twips).
constexpr int kRowTop = 150;
constexpr int kRowStep = 570;

TwipsRect labelPlace(std::size_t row) { return {150, kRowTop + static_cast<int>(row) * kRowStep, 4350, 540}; }

TwipsRect boxPlace(std::size_t row, const EntryFieldSpec& spec) {
  int width = !spec.filter.digitsOnly ? 1860 : spec.maxCharacters >= 5 ? 840 : spec.maxCharacters == 3 ? 600 : 480;
  return {4590, kRowTop + static_cast<int>(row) * kRowStep + 90, width, 360};
}

// The right-hand column: the era note, the option frames and the buttons.
constexpr Control<QLabel> kEraNote{"LabelEraNote", {6690, 120, 3360, 780}, captions::kEraNote};
constexpr Control<QGroupBox> kEraFrame{"FrameEra", {6690, 930, 3360, 900}};
constexpr Control<QGroupBox> kSexFrame{"FrameSex", {6690, 1890, 3360, 690}, captions::kSexFrame};
constexpr Control<QGroupBox> kBloodFrame{"FrameBlood", {6690, 2640, 3360, 690}, captions::kBloodFrame};
constexpr Control<QGroupBox> kEldestFrame{"FrameEldest", {6690, 3390, 3360, 690}, captions::kEldestFrame};
constexpr Control<QPushButton> kNextButton{"Command1", {6690, 4350, 1560, 660}, captions::kNext};
constexpr Control<QPushButton> kBackButton{"MODORU", {8400, 4350, 1650, 660}, captions::kBackToMenu};
constexpr Control<QPushButton> kHelpButton{"Command2", {6690, 5190, 1200, 450}, captions::kHelpButton};

// The option buttons, inside their frames: the eras in two rows of three, in the order
// of the eras (西暦, 明治, 大正, 昭和, 平成, 令和).
constexpr std::array<std::string_view, kEras.size()> kEraButtons = {"Option9",  "Option10", "Option11",
                                                                    "Option12", "Option13", "Option14"};

TwipsRect eraPlace(std::size_t i) {
  return {120 + static_cast<int>(i % 3) * 1080, 90 + static_cast<int>(i / 3) * 390, 1020, 330};
}

constexpr std::array<Control<QRadioButton>, 2> kSexOptions = {{
    {"Option1", {180, 300, 900, 300}, captions::kMale},
    {"Option2", {1200, 300, 900, 300}, captions::kFemale},
}};
constexpr std::array<Control<QRadioButton>, 4> kBloodOptions = {{
    {"Option3", {180, 300, 720, 300}, captions::kBloodTypes[0]},
    {"Option4", {960, 300, 720, 300}, captions::kBloodTypes[1]},
    {"Option5", {1740, 300, 720, 300}, captions::kBloodTypes[2]},
    {"Option6", {2520, 300, 720, 300}, captions::kBloodTypes[3]},
}};
constexpr std::array<Control<QRadioButton>, 2> kEldestOptions = {{
    {"Option7", {180, 300, 1650, 300}, captions::kEldest},
    {"Option8", {1890, 300, 1350, 300}, captions::kNotEldest},
}};

// The option buttons of one frame, as one group whose ids are the codes from firstCode on.
template <std::size_t N>
void placeOptions(QGroupBox& frame, QButtonGroup& group, const std::array<Control<QRadioButton>, N>& options,
                  int firstCode) {
  for (std::size_t i = 0; i < N; ++i) group.addButton(placeControl(frame, options[i]), firstCode + static_cast<int>(i));
}

}  // namespace

PersonEntryWindow::PersonEntryWindow(int person, ProgramServices& services, QWidget& mainWindow)
    : ChainWindow(QString::fromLatin1(design(person).name), design(person).widthTwips, design(person).heightTwips,
                  services, mainWindow),
      person_(person),
      eras_(new QButtonGroup(this)),
      sexes_(new QButtonGroup(this)),
      bloodTypes_(new QButtonGroup(this)),
      eldest_(new QButtonGroup(this)) {
  const PersonWindowDesign& d = design(person);
  setWindowTitle(qs(d.caption));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, d.background);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);

  buildFields();
  buildOptions();
  buildButtons();
  setTabOrder();

  restorePlacement();
  fillDefaults();
}

void PersonEntryWindow::buildFields() {
  const PersonWindowDesign& d = design(person_);
  for (std::size_t i = 0; i < kEntryFieldSpecs.size(); ++i) {
    const EntryFieldSpec& spec = kEntryFieldSpecs[i];
    placeControl(*this, Control<QLabel>{"Label" + std::string(spec.controlName), labelPlace(i), d.labels[i]});
    fields_[i] = placeControl(*this, Control<FilteredLineEdit>{spec.controlName, boxPlace(i, spec)},
                              spec.maxCharacters, spec.filter, spec.hiraganaInput);
  }
  placeControl(*this, kEraNote);
}

void PersonEntryWindow::buildOptions() {
  QGroupBox* eraFrame = placeControl(*this, kEraFrame);
  for (std::size_t i = 0; i < kEras.size(); ++i) {
    eras_->addButton(placeControl(*eraFrame, Control<QRadioButton>{kEraButtons[i], eraPlace(i), kEras[i].name}),
                     static_cast<int>(i));
  }
  placeOptions(*placeControl(*this, kSexFrame), *sexes_, kSexOptions, kMale);
  placeOptions(*placeControl(*this, kBloodFrame), *bloodTypes_, kBloodOptions, kBloodO);
  placeOptions(*placeControl(*this, kEldestFrame), *eldest_, kEldestOptions, kEldest);
}

void PersonEntryWindow::buildButtons() {
  next_ = placeControl(*this, kNextButton);
  backToMenu_ = placeControl(*this, kBackButton);
  help_ = placeControl(*this, kHelpButton);
  connect(next_, &QPushButton::clicked, this, &PersonEntryWindow::next);
  connect(backToMenu_, &QPushButton::clicked, this, &PersonEntryWindow::reject);
  connect(help_, &QPushButton::clicked, this, [this] { services_.help.ShowHelpTopic(design(person_).helpTopic); });
}

void PersonEntryWindow::setTabOrder() {
  // The fields, "次へ", the option groups, "メニューへ戻る", "ヘルプ", the era group last.
  QList<QWidget*> order(fields_.begin(), fields_.end());
  order.append(next_);
  for (QButtonGroup* group : {sexes_, bloodTypes_, eldest_})
    for (QAbstractButton* b : group->buttons()) order.append(b);
  order.append(backToMenu_);
  order.append(help_);
  for (QAbstractButton* b : eras_->buttons()) order.append(b);
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void PersonEntryWindow::fillDefaults() {
  const PersonWindowDesign& d = design(person_);
  // In the window's order: hour, minute, looks, work success, year, month, day, surname,
  // given name, birthplace.
  for (EntryField f : {EntryField::Hour, EntryField::Minute, EntryField::Looks, EntryField::WorkSuccess,
                       EntryField::Year, EntryField::Month, EntryField::Day, EntryField::Surname,
                       EntryField::GivenName, EntryField::Birthplace}) {
    for (std::size_t i = 0; i < kEntryFieldSpecs.size(); ++i) {
      if (kEntryFieldSpecs[i].field == f) fields_[i]->setText(qs(d.defaults[i]));
    }
  }
  for (std::size_t i = 0; i < kEras.size(); ++i) {
    if (kEras[i].name == kDefaultEra) eras_->button(static_cast<int>(i))->setChecked(true);
  }
  sexes_->button(d.sex)->setChecked(true);
  bloodTypes_->button(kBloodA)->setChecked(true);
  eldest_->button(kNotEldest)->setChecked(true);
}

FilteredLineEdit* PersonEntryWindow::field(EntryField f) const {
  for (std::size_t i = 0; i < kEntryFieldSpecs.size(); ++i) {
    if (kEntryFieldSpecs[i].field == f) return fields_[i];
  }
  return nullptr;
}

EntryOptions PersonEntryWindow::selectedOptions() const {
  EntryOptions options;
  options.era = std::string(kEras[static_cast<std::size_t>(eras_->checkedId())].name);
  options.sex = static_cast<int16_t>(sexes_->checkedId());
  options.bloodType = static_cast<int16_t>(bloodTypes_->checkedId());
  options.eldestChild = static_cast<int16_t>(eldest_->checkedId());
  return options;
}

void PersonEntryWindow::next() {
  auto text = [this](EntryField f) { return utf8(field(f)->text()); };
  EntryTexts texts{text(EntryField::Surname),    text(EntryField::GivenName), text(EntryField::Year),
                   text(EntryField::Month),      text(EntryField::Day),       text(EntryField::Hour),
                   text(EntryField::Minute),     text(EntryField::WorkSuccess), text(EntryField::Birthplace),
                   text(EntryField::Looks)};
  auto taken = takeEntry(texts, selectedOptions());
  if (const auto* refusal = std::get_if<EntryRefusal>(&taken)) {
    services_.messages.ShowWarning(qs(refusal->message));
    FilteredLineEdit* failing = refusal->conversionError ? nullptr : field(refusal->field);
    if (failing) failing->setFocus(Qt::OtherFocusReason);
    return;
  }
  PersonEntry& person = person_ == 1 ? services_.state.person1 : services_.state.person2;
  PersonEntry entry = std::get<PersonEntry>(taken);
  entry.initialCode = person.initialCode;  // set by the menu command, not by this window
  person = entry;
  goForward();
  QApplication::beep();
}

}  // namespace tavi::gui
