/*
 * Checks the person's text fields against the limits of the entry windows' fields, and checks the
 * three chart codes given in place of year data. Each check returns the first refusal it meets,
 * naming the field and the message, or nullopt when everything passes.
 */
#include "cli/input_checks.h"

#include <algorithm>
#include <utility>

#include "core/entry/entry_fields.h"
#include "core/platform/cp932.h"
#include "core/platform/fixed_text.h"
#include "core/platform/utf8.h"
#include "core/reading/reading_codes.h"
#include "resources/texts/messages.h"

namespace tavi::cli {
namespace {

// Member pointers let one loop check each text against the spec of its field; this order decides
// which failure is reported first.
constexpr std::pair<EntryField, std::string EntryTexts::*> kTextFields[] = {
    {EntryField::Surname, &EntryTexts::surname},
    {EntryField::GivenName, &EntryTexts::givenName},
    {EntryField::Birthplace, &EntryTexts::birthplace},
};

// Every field passed must have a row in kEntryFieldSpecs, since the found iterator is dereferenced
// unchecked.
constexpr const EntryFieldSpec& specOf(EntryField field) {
  return *std::find_if(kEntryFieldSpecs.begin(), kEntryFieldSpecs.end(),
                       [field](const EntryFieldSpec& spec) { return spec.field == field; });
}

// The message speaks of 5 full-width or 9 half-width characters.
static_assert(std::all_of(std::begin(kTextFields), std::end(kTextFields), [](const auto& textField) {
  const EntryFieldSpec& spec = specOf(textField.first);
  // Ties the message's wording to the specs: changing either limit breaks the build until the
  // message is checked again.
  return spec.maxCharacters == 10 && spec.filter.byteLimit == 9;
}));

bool typeable(std::string_view text, const EntryFieldSpec& spec) {
  text = trimTrailingBlanks(text);
  const std::size_t characters = utf8CharCount(text);
  if (characters > static_cast<std::size_t>(spec.maxCharacters)) return false;
  // The last character is left out because only the bytes held before it was typed count. With a
  // limit of 9, four full-width characters (8 bytes) still let a fifth be typed, giving 5
  // characters. Empty text passes.
  return characters == 0 || cp932ByteLength(utf8Prefix(text, characters - 1)) < spec.filter.byteLimit;
}

InputRefusal invalidCode(const char* field) { return {field, std::string(messages::kInvalidData)}; }

}  // namespace

std::optional<InputRefusal> checkTextLengths(const EntryTexts& texts) {
  for (const auto& [field, text] : kTextFields)
    if (!typeable(texts.*text, specOf(field)))
      return InputRefusal{std::string(entryFieldName(field)), std::string(messages::kTooLongForField)};
  return std::nullopt;
}

std::optional<InputRefusal> checkChartCodes(const ChartRecord& chart) {
  // Each lookup gives 0 for a code outside its set, and the refusal names the code by its JSON
  // path.
  if (seiValue(chart.seiNumber) == 0) return invalidCode("chart.seiNumber");
  if (touyouValue(chart.touyouCode).group == 0) return invalidCode("chart.touyouCode");
  if (syuIndex(chart.syuCode) == 0) return invalidCode("chart.syuCode");
  return std::nullopt;
}

}  // namespace tavi::cli
