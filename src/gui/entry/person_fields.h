#pragma once
// The person fields the entry windows Form1 and Form2 and the data-creation window
// frmInputTavi share: the ten labelled text fields on the left, the era note and the
// option frames (era, sex, blood type, eldest child) in a column right of them that
// ends at 9030 twips, leaving the windows' buttons a column of their own.
#include <QList>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/entry/entry_check.h"
#include "core/entry/eras.h"
#include "gui/entry/filtered_line_edit.h"
#include "gui/forms/control_kit.h"
#include "resources/texts/window_texts.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace tavi::gui {

// The boxes of person 1's sample, which Form1 and frmInputTavi open with, in field order:
// surname, given name, year, month, day, hour, minute, work success, birthplace, looks.
inline constexpr std::array<std::string_view, 10> kSamplePerson1 = {captions::kSampleSurname,
                                                                    captions::kSampleMaleName,
                                                                    "37",
                                                                    "1",
                                                                    "8",
                                                                    "12",
                                                                    "1",
                                                                    "3",
                                                                    captions::kSampleBirthplace1,
                                                                    "3"};

class MessageBoxes;

class PersonFields {
 public:
  // The column right of the fields: the era note and the option frames.
  static constexpr Control<QLabel> kEraNote{"LabelEraNote", {6630, 120, 2400, 1020}, captions::kEraNote};
  static constexpr Control<QGroupBox> kEraFrame{"FrameEra", {6630, 1200, 2400, 900}};
  static constexpr Control<QGroupBox> kSexFrame{"FrameSex", {6630, 2160, 2400, 690}, captions::kSexFrame};
  static constexpr Control<QGroupBox> kBloodFrame{"FrameBlood", {6630, 2910, 2400, 690}, captions::kBloodFrame};
  static constexpr Control<QGroupBox> kEldestFrame{"FrameEldest", {6630, 3660, 2400, 960}, captions::kEldestFrame};

  // The option buttons, inside their frames: the eras in two rows of three, in the order
  // of the eras (西暦, 明治, 大正, 昭和, 平成, 令和).
  static constexpr std::array<std::string_view, kEras.size()> kEraButtons = {"Option9",  "Option10", "Option11",
                                                                             "Option12", "Option13", "Option14"};
  static constexpr std::array<Control<QRadioButton>, 2> kSexOptions = {{
      {"Option1", {180, 300, 900, 300}, captions::kMale},
      {"Option2", {1200, 300, 900, 300}, captions::kFemale},
  }};
  static constexpr std::array<Control<QRadioButton>, 4> kBloodOptions = {{
      {"Option3", {90, 300, 480, 300}, captions::kBloodTypes[0]},
      {"Option4", {660, 300, 480, 300}, captions::kBloodTypes[1]},
      {"Option5", {1230, 300, 600, 300}, captions::kBloodTypes[2]},
      {"Option6", {1920, 300, 450, 300}, captions::kBloodTypes[3]},
  }};
  static constexpr std::array<Control<QRadioButton>, 2> kEldestOptions = {{
      {"Option7", {180, 270, 2100, 300}, captions::kEldest},
      {"Option8", {180, 600, 2100, 300}, captions::kNotEldest},
  }};

  // Creates the controls on `window`; `labels` are the labels of the text fields, in tab order.
  PersonFields(QWidget& window, const std::array<std::string_view, 10>& labels);

  // The text field of a typed entry; null for the option groups.
  FilteredLineEdit* field(EntryField field) const;

  // Says why the entry was refused, in a box that leaves the failing field in view, then
  // puts the focus into that field.
  void refuse(MessageBoxes& messages, const EntryRefusal& refusal) const;

  // The window's tab order: the text fields (Text1 ... Text8, Text10, Text11), its first
  // button, the sex, blood type and eldest options, its other buttons, then the eras.
  QList<QWidget*> tabOrder(QWidget* firstButton, const QList<QWidget*>& otherButtons) const;

  // Writes the texts into the boxes, in field order.
  void setTexts(const std::array<std::string_view, 10>& texts);
  // Selects 昭和, the sex, blood type A and "それ以外".
  void selectDefaultOptions(Sex sex);
  // Shows a person as entered: the texts blanks trimmed, the year in the Western calendar
  // (西暦 selected), the person's options.
  void showPerson(const PersonEntry& person);

  EntryTexts texts() const;
  EntryOptions options() const;

 private:
  // The year field's accessible name tells the chosen era.
  void nameYearField() const;

  void selectOptions(std::string_view era, Sex sex, BloodType bloodType, EldestChild eldestChild);

  std::array<FilteredLineEdit*, 10> fields_{};
  QButtonGroup* eras_;
  QButtonGroup* sexes_;
  QButtonGroup* bloodTypes_;
  QButtonGroup* eldest_;
};

}  // namespace tavi::gui
