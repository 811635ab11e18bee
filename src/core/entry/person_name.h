#pragma once
// A person's name as the windows and messages show it: "山田 太郎".
#include <string>
#include <string_view>

#include "core/entry/person_entry.h"

namespace tavi {

// The surname and the given name without their trailing blanks, joined by one blank;
// the one that is there alone when the other is empty.
std::string personName(std::string_view surname, std::string_view givenName);
std::string personName(const PersonEntry& person);

}  // namespace tavi
