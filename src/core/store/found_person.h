#pragma once
// One stored person looked up by its number (DBase::findNum): the table, the texts a
// listing shows and the identity that ①, ② and 修正 check. A search that may find
// many keeps them in a FoundList instead.
#include <array>
#include <string>

#include "core/store/store_listing.h"
#include "core/store/store_tables.h"

namespace tavi {

struct FoundPerson {
  std::string initial;                               // the table
  std::array<std::string, kStoreColumnCount> texts;  // the list texts as StoredList gives them, Num last
  RecordIdentity identity;                           // as a listing gives it

  // The person of the row a listing has just read from the table of an initial.
  static FoundPerson of(std::string_view initial, const ListedRow& row);
};

}  // namespace tavi
