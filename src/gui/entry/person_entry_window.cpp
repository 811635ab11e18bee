#include "gui/entry/person_entry_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/entry/entry_fields.h"
#include "core/entry/eras.h"
#include "core/shell/reading_state.h"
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
  QSize size;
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
    {678, 417},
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
    {675, 419},
    13,
    kFemale,
    {captions::kSampleSurname, captions::kSampleFemaleName, "44", "9", "28", "12", "1", "3",
     captions::kSampleBirthplace2, "3"},
};

const PersonWindowDesign& design(int person) { return person == 1 ? kPerson1 : kPerson2; }

// The era buttons, in the order of the eras (西暦, 明治, 大正, 昭和, 平成, 令和).
constexpr std::array<const char*, kEras.size()> kEraButtons = {"Option9",  "Option10", "Option11",
                                                               "Option12", "Option13", "Option14"};

// Field layout: one row per field, label on the left, box on the right.
constexpr int kRowTop = 10;
constexpr int kRowStep = 38;
constexpr int kLabelLeft = 10;
constexpr int kLabelWidth = 290;
constexpr int kBoxLeft = 306;
constexpr int kRightColumn = 446;
constexpr int kRightWidth = 224;

int boxWidth(const EntryFieldSpec& spec) {
  if (!spec.filter.digitsOnly) return 124;
  return spec.maxCharacters >= 5 ? 56 : spec.maxCharacters == 3 ? 40 : 32;
}

QRadioButton* radio(const char* name, std::string_view caption, QButtonGroup* group, int id, QWidget* parent,
                    QRect place) {
  auto* button = new QRadioButton(qs(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  group->addButton(button, id);
  return button;
}

QGroupBox* frame(const char* name, std::string_view caption, QWidget* parent, QRect place) {
  auto* box = new QGroupBox(qs(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  return box;
}

}  // namespace

PersonEntryWindow::PersonEntryWindow(int person, ProgramServices& services, QWidget& mainWindow)
    : ChainWindow(QString::fromLatin1(design(person).name), design(person).size, services, mainWindow),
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
    int top = kRowTop + static_cast<int>(i) * kRowStep;
    auto* label = new QLabel(qs(d.labels[i]), this);
    label->setObjectName(QStringLiteral("Label") + qs(spec.controlName));
    label->setWordWrap(true);
    label->setGeometry(kLabelLeft, top, kLabelWidth, 36);
    fields_[i] = new FilteredLineEdit(qs(spec.controlName), spec.maxCharacters, spec.filter, spec.hiraganaInput, this);
    fields_[i]->setGeometry(kBoxLeft, top + 6, boxWidth(spec), 24);
  }
  auto* note = new QLabel(qs(captions::kEraNote), this);
  note->setObjectName(QStringLiteral("LabelEraNote"));
  note->setWordWrap(true);
  note->setGeometry(kRightColumn, 8, kRightWidth, 52);
}

void PersonEntryWindow::buildOptions() {
  QGroupBox* eraFrame = frame("FrameEra", "", this, {kRightColumn, 62, kRightWidth, 60});
  for (std::size_t i = 0; i < kEras.size(); ++i) {
    int column = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
    radio(kEraButtons[i], kEras[i].name, eras_, static_cast<int>(i), eraFrame, {8 + column * 72, 6 + row * 26, 68, 22});
  }

  QGroupBox* sexFrame = frame("FrameSex", captions::kSexFrame, this, {kRightColumn, 126, kRightWidth, 46});
  radio("Option1", captions::kMale, sexes_, kMale, sexFrame, {12, 20, 60, 20});
  radio("Option2", captions::kFemale, sexes_, kFemale, sexFrame, {80, 20, 60, 20});

  QGroupBox* bloodFrame = frame("FrameBlood", captions::kBloodFrame, this, {kRightColumn, 176, kRightWidth, 46});
  for (int i = 0; i < 4; ++i) {
    static constexpr const char* kNames[] = {"Option3", "Option4", "Option5", "Option6"};
    radio(kNames[i], captions::kBloodTypes[i], bloodTypes_, kBloodO + i, bloodFrame, {12 + i * 52, 20, 48, 20});
  }

  QGroupBox* eldestFrame = frame("FrameEldest", captions::kEldestFrame, this, {kRightColumn, 226, kRightWidth, 46});
  radio("Option7", captions::kEldest, eldest_, kEldest, eldestFrame, {12, 20, 110, 20});
  radio("Option8", captions::kNotEldest, eldest_, kNotEldest, eldestFrame, {126, 20, 90, 20});
}

void PersonEntryWindow::buildButtons() {
  next_ = addButton("Command1", captions::kNext, {kRightColumn, 290, 104, 44});
  backToMenu_ = addButton("MODORU", captions::kBackToMenu, {560, 290, 110, 44});
  help_ = addButton("Command2", captions::kHelpButton, {kRightColumn, 346, 80, 30});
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
