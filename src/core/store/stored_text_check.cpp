/*
 * Checks the text members of a StoredPerson for control characters, naming the first offending
 * column by its list heading.
 */
#include "core/store/stored_text_check.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/entry/single_line_text.h"
#include "core/store/store_error.h"
#include "resources/texts/store_list_texts.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

// The text columns of a row, by their place among the 32 columns.
struct TextColumn {
  std::size_t column;
  std::string StoredPerson::*text;
};

// The 18 entries are the text-typed columns of kColumnTypes. Each index selects a heading, so it
// must stay equal to the member's place in kStoreColumnNames.
constexpr std::array<TextColumn, 18> kTextColumns = {{
    {0, &StoredPerson::A70AD},
    {1, &StoredPerson::A75D},
    {7, &StoredPerson::A98},
    {9, &StoredPerson::AS74D},
    {13, &StoredPerson::A71FD},
    {17, &StoredPerson::A71AD},
    {18, &StoredPerson::A78AD},
    {19, &StoredPerson::A3FD},
    {20, &StoredPerson::A73AD},
    {21, &StoredPerson::A73BD},
    {22, &StoredPerson::A1HD},
    {23, &StoredPerson::A1AD},
    {24, &StoredPerson::A1BD},
    {25, &StoredPerson::A1DD},
    {26, &StoredPerson::A90AD},
    {27, &StoredPerson::A2ED},
    {28, &StoredPerson::A2FD},
    {29, &StoredPerson::A2GD},
}};

}  // namespace

void refuseControlCharacters(const StoredPerson& person) {
  // Columns are checked in table order, and the first offending one throws, so the message names
  // the leftmost.
  for (const TextColumn& c : kTextColumns) {
    if (holdsControlCharacter(person.*c.text))
      throw StoreError(StoreError::Kind::TextRefused, messages::storeTextRefused(texts::kListColumnHeadings[c.column]));
  }
}

}  // namespace tavi
