/*
 * Places the person controls on any given window and reads them back. The constructor lays out one
 * label-and-box row per entry of kEntryFieldSpecs, then the era note and four option frames. Each
 * option set gets its own QButtonGroup: era ids are indexes into kEras, and the other ids are the
 * codes options() casts back to their enums. fields_ follows kEntryFieldSpecs order, and setTexts,
 * showPerson and tabOrder all rely on that. field() finds a box by searching that table. Checking
 * an era renames the year field for screen readers.
 */
#include "gui/entry/person_fields.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <string>

#include "core/entry/entry_fields.h"
#include "core/entry/eras.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/option_groups.h"
#include "gui/platform/message_boxes.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/accessible_names.h"

namespace tavi::gui {
namespace {

// The fields: one row each, label on the left, box on the right (twips).
constexpr int kRowTop = 150;
constexpr int kRowStep = 570;

// Row 0 starts at 150 twips, row 1 at 720, each one 570 lower; the box sits 90 below its label's
// top.
TwipsRect labelPlace(std::size_t row) { return {150, kRowTop + static_cast<int>(row) * kRowStep, 4350, 540}; }

TwipsRect boxPlace(std::size_t row, const EntryFieldSpec& spec) {
  // Text fields are 1860 wide. Digit fields are sized by their limit: 5 or more characters get
  // 840, exactly 3 get 600, and any other limit (2 or 4, say) gets 480.
  int width = !spec.filter.digitsOnly ? 1860 : spec.maxCharacters >= 5 ? 840 : spec.maxCharacters == 3 ? 600 : 480;
  return {4590, kRowTop + static_cast<int>(row) * kRowStep + 90, width, 360};
}

TwipsRect eraPlace(std::size_t i) {
  // Eras fill rows of three: index 4 lands in column 1 of row 1, at (855, 480).
  return {90 + static_cast<int>(i % 3) * 765, 90 + static_cast<int>(i / 3) * 390, 735, 330};
}

// The option buttons of one frame, as one group whose ids are the codes from firstCode on.
template <std::size_t N>
void placeOptions(QGroupBox& frame, QButtonGroup& group, const std::array<Control<QRadioButton>, N>& options,
                  int firstCode) {
  // Ids run up from firstCode in array order, so with kMale the second sex button gets kMale + 1.
  for (std::size_t i = 0; i < N; ++i) group.addButton(placeControl(frame, options[i]), firstCode + static_cast<int>(i));
}

}  // namespace

PersonFields::PersonFields(QWidget& window, const std::array<std::string_view, 10>& labels)
    : eras_(new QButtonGroup(&window)),
      sexes_(new QButtonGroup(&window)),
      bloodTypes_(new QButtonGroup(&window)),
      eldest_(new QButtonGroup(&window)) {
  // The label text labels[i], the row and the box all follow kEntryFieldSpecs order, so callers
  // must give labels in that order.
  for (std::size_t i = 0; i < kEntryFieldSpecs.size(); ++i) {
    const EntryFieldSpec& spec = kEntryFieldSpecs[i];
    QLabel* label =
        placeControl(window, Control<QLabel>{"Label" + std::string(spec.controlName), labelPlace(i), labels[i]});
    fields_[i] = placeControl(window, Control<FilteredLineEdit>{spec.controlName, boxPlace(i, spec)},
                              spec.maxCharacters, spec.filter, spec.hiraganaInput);
    label->setBuddy(fields_[i]);  // a screen reader names the field by its question
  }
  placeControl(window, kEraNote);
  QGroupBox* eraFrame = placeControl(window, kEraFrame);
  eraFrame->setAccessibleName(qs(captions::kEraGroupName));  // the frame shows no title
  for (std::size_t i = 0; i < kEras.size(); ++i) {
    // The id is the era's index in kEras, which options() and nameYearField use to get its name
    // back.
    eras_->addButton(placeControl(*eraFrame, Control<QRadioButton>{kEraButtons[i], eraPlace(i), kEras[i].name}),
                     static_cast<int>(i));
  }
  placeOptions(*placeControl(window, kSexFrame), *sexes_, kSexOptions, kMale);
  placeOptions(*placeControl(window, kBloodFrame), *bloodTypes_, kBloodOptions, kBloodO);
  placeOptions(*placeControl(window, kEldestFrame), *eldest_, kEldestOptions, kEldest);
  for (QButtonGroup* group : {eras_, sexes_, bloodTypes_, eldest_}) tabIntoSelectedOption(*group);
  // Only the newly checked button renames the year field; the unchecked side of the toggle is
  // ignored.
  QObject::connect(eras_, &QButtonGroup::idToggled, eras_, [this](int, bool checked) {
    if (checked) nameYearField();
  });
}

void PersonFields::nameYearField() const {
  // The label asks for a year of 昭和; a reader hears the era chosen.
  const int era = eras_->checkedId();
  // checkedId is -1 when no era is checked; the name is then left as it was.
  if (era < 0) return;
  field(EntryField::Year)
      ->setAccessibleName(qs(captions::kYearNameBefore) + qs(kEras[static_cast<std::size_t>(era)].name) +
                          qs(captions::kYearNameAfter));
}

FilteredLineEdit* PersonFields::field(EntryField f) const {
  // Linear search by field; null when no spec names f, which refuse allows for.
  for (std::size_t i = 0; i < kEntryFieldSpecs.size(); ++i) {
    if (kEntryFieldSpecs[i].field == f) return fields_[i];
  }
  return nullptr;
}

QList<QWidget*> PersonFields::tabOrder(QWidget* firstButton, const QList<QWidget*>& otherButtons) const {
  QList<QWidget*> order(fields_.begin(), fields_.end());
  order.append(firstButton);
  for (QButtonGroup* group : {sexes_, bloodTypes_, eldest_})
    for (QAbstractButton* b : group->buttons()) order.append(b);
  order.append(otherButtons);
  // The eras come last, after the window's other buttons.
  for (QAbstractButton* b : eras_->buttons()) order.append(b);
  return order;
}

void PersonFields::setTexts(const std::array<std::string_view, 10>& texts) {
  // texts must be in kEntryFieldSpecs order, the order fields_ was filled in.
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->setText(qs(texts[i]));
}

void PersonFields::selectOptions(std::string_view era, Sex sex, BloodType bloodType, EldestChild eldestChild) {
  for (std::size_t i = 0; i < kEras.size(); ++i) {
    // Names are matched exactly; a name that matches no era leaves the era group as it was.
    if (kEras[i].name == era) eras_->button(static_cast<int>(i))->setChecked(true);
  }
  // The option buttons' ids are the codes.
  for (auto [group, id] :
       {std::pair<QButtonGroup*, int>{sexes_, sex}, {bloodTypes_, bloodType}, {eldest_, eldestChild}})
    if (QAbstractButton* button = group->button(id)) button->setChecked(true);
}

void PersonFields::selectDefaultOptions(Sex sex) { selectOptions(kDefaultEra, sex, kBloodA, kNotEldest); }

void PersonFields::showPerson(const PersonEntry& p) {
  // Text fields are trimmed through QString and back to UTF-8; numbers are written in plain
  // decimal, e.g. birthMonth 1 gives "1".
  auto trimmed = [](const std::string& text) { return utf8(qs(text).trimmed()); };
  auto number = [](int16_t value) { return std::to_string(value); };
  const std::array<std::string, 10> texts = {
      trimmed(p.surname),  trimmed(p.givenName),  number(p.birthYear),   number(p.birthMonth),  number(p.birthDay),
      number(p.birthHour), number(p.birthMinute), number(p.workSuccess), trimmed(p.birthplace), number(p.looks)};
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->setText(qs(texts[i]));
  // The stored year is shown unchanged, so 西暦 is selected to match it.
  selectOptions(kWesternEra, p.sex, p.bloodType, p.eldestChild);
}

EntryTexts PersonFields::texts() const {
  // Reads each box through field(), so the result follows EntryTexts' member order, not fields_'
  // order.
  auto text = [this](EntryField f) { return utf8(field(f)->text()); };
  return {text(EntryField::Surname), text(EntryField::GivenName),   text(EntryField::Year),
          text(EntryField::Month),   text(EntryField::Day),         text(EntryField::Hour),
          text(EntryField::Minute),  text(EntryField::WorkSuccess), text(EntryField::Birthplace),
          text(EntryField::Looks)};
}

EntryOptions PersonFields::options() const {
  // Each group's checked id is turned straight back into its value: the era by index into kEras,
  // the others by casting the code to its enum.
  EntryOptions options;
  options.era = std::string(kEras[static_cast<std::size_t>(eras_->checkedId())].name);
  options.sex = static_cast<Sex>(sexes_->checkedId());
  options.bloodType = static_cast<BloodType>(bloodTypes_->checkedId());
  options.eldestChild = static_cast<EldestChild>(eldest_->checkedId());
  return options;
}

void PersonFields::refuse(MessageBoxes& messages, const EntryRefusal& refusal) const {
  // When the refusal names no text field, failing is null: the warning still shows, but the focus
  // stays where it was.
  FilteredLineEdit* failing = field(refusal.field);
  messages.ShowWarning(qs(refusal.message), failing);
  if (failing) failing->setFocus(Qt::OtherFocusReason);
}

}  // namespace tavi::gui
