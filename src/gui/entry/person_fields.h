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
#include "gui/entry/filtered_line_edit.h"
#include "resources/texts/window_texts.h"

class QButtonGroup;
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

class PersonFields {
 public:
  // Creates the controls on `window`; `labels` are the labels of the text fields, in tab order.
  PersonFields(QWidget& window, const std::array<std::string_view, 10>& labels);

  // The text field of a typed entry; null for the option groups.
  FilteredLineEdit* field(EntryField field) const;

  // The window's tab order: the text fields (Text1 ... Text8, Text10, Text11), its first
  // button, the sex, blood type and eldest options, its other buttons, then the eras.
  QList<QWidget*> tabOrder(QWidget* firstButton, const QList<QWidget*>& otherButtons) const;

  // Writes the texts into the boxes, in field order.
  void setTexts(const std::array<std::string_view, 10>& texts);
  // Selects 昭和, the sex, blood type A and "それ以外".
  void selectDefaultOptions(int16_t sex);

  EntryTexts texts() const;
  EntryOptions options() const;

 private:
  std::array<FilteredLineEdit*, 10> fields_{};
  QButtonGroup* eras_;
  QButtonGroup* sexes_;
  QButtonGroup* bloodTypes_;
  QButtonGroup* eldest_;
};

}  // namespace tavi::gui
