#pragma once
// The controls of the person fields by what they hold, from the tables the entry and
// data-creation windows are built from.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

#include "core/entry/entry_fields.h"
#include "gui/entry/person_fields.h"

namespace tavi::test {

// The object name of the text field of an entry.
inline QString fieldName(EntryField field) {
  for (const EntryFieldSpec& spec : kEntryFieldSpecs)
    if (spec.field == field) return QString::fromLatin1(spec.controlName.data(), qsizetype(spec.controlName.size()));
  return {};
}

// The object names of the ten text fields, in tab order.
inline QStringList fieldNames() {
  QStringList names;
  for (const EntryFieldSpec& spec : kEntryFieldSpecs) names << fieldName(spec.field);
  return names;
}

// The object name of the option button of an era ("昭和").
inline QString eraOption(std::string_view era) {
  for (std::size_t i = 0; i < kEras.size(); ++i)
    if (kEras[i].name == era) {
      std::string_view name = gui::PersonFields::kEraButtons[i];
      return QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
  return {};
}

// The option buttons of a sex, blood type or eldest-child code.
inline const gui::Control<QRadioButton>& sexOption(int16_t sex) { return gui::PersonFields::kSexOptions[sex - kMale]; }
inline const gui::Control<QRadioButton>& bloodOption(int16_t blood) {
  return gui::PersonFields::kBloodOptions[blood - kBloodO];
}
inline const gui::Control<QRadioButton>& eldestOption(int16_t eldest) {
  return gui::PersonFields::kEldestOptions[eldest - kEldest];
}

}  // namespace tavi::test
