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
#include "gui/platform/qt_text.h"

namespace tavi::gui {
namespace {

// The fields: one row each, label on the left, box on the right (twips).
constexpr int kRowTop = 150;
constexpr int kRowStep = 570;

TwipsRect labelPlace(std::size_t row) { return {150, kRowTop + static_cast<int>(row) * kRowStep, 4350, 540}; }

TwipsRect boxPlace(std::size_t row, const EntryFieldSpec& spec) {
  int width = !spec.filter.digitsOnly ? 1860 : spec.maxCharacters >= 5 ? 840 : spec.maxCharacters == 3 ? 600 : 480;
  return {4590, kRowTop + static_cast<int>(row) * kRowStep + 90, width, 360};
}

// The column right of the fields: the era note and the option frames.
constexpr Control<QLabel> kEraNote{"LabelEraNote", {6630, 120, 2400, 1020}, captions::kEraNote};
constexpr Control<QGroupBox> kEraFrame{"FrameEra", {6630, 1200, 2400, 900}};
constexpr Control<QGroupBox> kSexFrame{"FrameSex", {6630, 2160, 2400, 690}, captions::kSexFrame};
constexpr Control<QGroupBox> kBloodFrame{"FrameBlood", {6630, 2910, 2400, 690}, captions::kBloodFrame};
constexpr Control<QGroupBox> kEldestFrame{"FrameEldest", {6630, 3660, 2400, 960}, captions::kEldestFrame};

// The option buttons, inside their frames: the eras in two rows of three, in the order
// of the eras (西暦, 明治, 大正, 昭和, 平成, 令和).
constexpr std::array<std::string_view, kEras.size()> kEraButtons = {"Option9",  "Option10", "Option11",
                                                                    "Option12", "Option13", "Option14"};

TwipsRect eraPlace(std::size_t i) {
  return {90 + static_cast<int>(i % 3) * 765, 90 + static_cast<int>(i / 3) * 390, 735, 330};
}

constexpr std::array<Control<QRadioButton>, 2> kSexOptions = {{
    {"Option1", {180, 300, 900, 300}, captions::kMale},
    {"Option2", {1200, 300, 900, 300}, captions::kFemale},
}};
constexpr std::array<Control<QRadioButton>, 4> kBloodOptions = {{
    {"Option3", {90, 300, 480, 300}, captions::kBloodTypes[0]},
    {"Option4", {660, 300, 480, 300}, captions::kBloodTypes[1]},
    {"Option5", {1230, 300, 600, 300}, captions::kBloodTypes[2]},
    {"Option6", {1920, 300, 450, 300}, captions::kBloodTypes[3]},
}};
constexpr std::array<Control<QRadioButton>, 2> kEldestOptions = {{
    {"Option7", {180, 270, 2100, 300}, captions::kEldest},
    {"Option8", {180, 600, 2100, 300}, captions::kNotEldest},
}};

// The option buttons of one frame, as one group whose ids are the codes from firstCode on.
template <std::size_t N>
void placeOptions(QGroupBox& frame, QButtonGroup& group, const std::array<Control<QRadioButton>, N>& options,
                  int firstCode) {
  for (std::size_t i = 0; i < N; ++i) group.addButton(placeControl(frame, options[i]), firstCode + static_cast<int>(i));
}

}  // namespace

PersonFields::PersonFields(QWidget& window, const std::array<std::string_view, 10>& labels)
    : eras_(new QButtonGroup(&window)),
      sexes_(new QButtonGroup(&window)),
      bloodTypes_(new QButtonGroup(&window)),
      eldest_(new QButtonGroup(&window)) {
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
  for (std::size_t i = 0; i < kEras.size(); ++i) {
    eras_->addButton(placeControl(*eraFrame, Control<QRadioButton>{kEraButtons[i], eraPlace(i), kEras[i].name}),
                     static_cast<int>(i));
  }
  placeOptions(*placeControl(window, kSexFrame), *sexes_, kSexOptions, kMale);
  placeOptions(*placeControl(window, kBloodFrame), *bloodTypes_, kBloodOptions, kBloodO);
  placeOptions(*placeControl(window, kEldestFrame), *eldest_, kEldestOptions, kEldest);
  for (QButtonGroup* group : {eras_, sexes_, bloodTypes_, eldest_}) tabIntoSelectedOption(*group);
}

FilteredLineEdit* PersonFields::field(EntryField f) const {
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
  for (QAbstractButton* b : eras_->buttons()) order.append(b);
  return order;
}

void PersonFields::setTexts(const std::array<std::string_view, 10>& texts) {
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->setText(qs(texts[i]));
}

void PersonFields::selectDefaultOptions(int16_t sex) {
  for (std::size_t i = 0; i < kEras.size(); ++i) {
    if (kEras[i].name == kDefaultEra) eras_->button(static_cast<int>(i))->setChecked(true);
  }
  sexes_->button(sex)->setChecked(true);
  bloodTypes_->button(kBloodA)->setChecked(true);
  eldest_->button(kNotEldest)->setChecked(true);
}

EntryTexts PersonFields::texts() const {
  auto text = [this](EntryField f) { return utf8(field(f)->text()); };
  return {text(EntryField::Surname), text(EntryField::GivenName),   text(EntryField::Year),
          text(EntryField::Month),   text(EntryField::Day),         text(EntryField::Hour),
          text(EntryField::Minute),  text(EntryField::WorkSuccess), text(EntryField::Birthplace),
          text(EntryField::Looks)};
}

EntryOptions PersonFields::options() const {
  EntryOptions options;
  options.era = std::string(kEras[static_cast<std::size_t>(eras_->checkedId())].name);
  options.sex = static_cast<int16_t>(sexes_->checkedId());
  options.bloodType = static_cast<int16_t>(bloodTypes_->checkedId());
  options.eldestChild = static_cast<int16_t>(eldest_->checkedId());
  return options;
}

}  // namespace tavi::gui
