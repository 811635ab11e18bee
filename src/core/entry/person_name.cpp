/*
 * Builds the displayed name by trimming each part's trailing blanks, then joining both with one
 * blank or returning whichever part is left; both empty give an empty string.
 */
#include "core/entry/person_name.h"

#include "core/platform/fixed_text.h"

namespace tavi {

std::string personName(std::string_view surname, std::string_view givenName) {
  surname = trimTrailingBlanks(surname);
  givenName = trimTrailingBlanks(givenName);
  if (surname.empty() || givenName.empty()) return std::string(surname.empty() ? givenName : surname);
  return std::string(surname) + ' ' + std::string(givenName);
}

std::string personName(const PersonEntry& person) { return personName(person.surname, person.givenName); }

}  // namespace tavi
