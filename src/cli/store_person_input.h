#pragma once
// Reads the person of `tavi-cli store add` from JSON, in the person format of
// `tavi-cli reading`: the boxes as typed (texts or JSON numbers), the era by name,
// and the option codes. Kept apart so that a shared person reader can replace it.
#include <cstdint>
#include <istream>
#include <stdexcept>

#include "core/entry/person_entry.h"

namespace tavi::cli {

struct TypedPerson {
  PersonEntry entry;      // birthYear as typed, in its era; no initial
  int16_t eraOffset = 0;  // what turns the typed year into the Western one
};

class PersonInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws PersonInputError for bad JSON, a missing field, a number that does not
// convert, an unknown era or an option code that no option button gives.
TypedPerson readTypedPerson(std::istream& in);

}  // namespace tavi::cli
