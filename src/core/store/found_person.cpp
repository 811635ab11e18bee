/*
 * Builds a FoundPerson from a listed row by copying the initial, the row's identity and each of
 * its kStoreColumnCount texts.
 */
#include "core/store/found_person.h"

namespace tavi {

FoundPerson FoundPerson::of(std::string_view initial, const ListedRow& row) {
  FoundPerson person{std::string(initial), {}, row.identity()};
  for (std::size_t column = 0; column < kStoreColumnCount; ++column) person.texts[column] = row.texts()[column];
  return person;
}

}  // namespace tavi
