/*
 * Gives the message of a store or year data failure. When japanese is set it is the failure's own
 * what() text; otherwise it is a fixed English line chosen by the failure's kind. In the Japanese
 * case the view refers to the exception's text, so it must not outlive the failure object.
 */
#include "cli/failure_text.h"

#include "core/chart/year_data_error.h"
#include "core/store/store_error.h"
#include "resources/texts/command_line_texts.h"

namespace tavi::cli {
namespace {

std::string_view englishOf(StoreError::Kind kind) {
  using Kind = StoreError::Kind;
  using namespace texts::en;
  // Each listed kind maps to its own English line; Failed, and any value outside the listed kinds,
  // falls through to kStoreFailed after the switch.
  switch (kind) {
    case Kind::FileNotSet: return kStoreFileNotSet;
    case Kind::NotOpened: return kStoreNotOpened;
    case Kind::CannotOpen: return kStoreCannotOpen;
    case Kind::Missing: return kStoreMissing;
    case Kind::Replaced: return kStoreReplaced;
    case Kind::NotAFile: return kStoreNotAFile;
    case Kind::NotADatabase: return kStoreNotADatabase;
    case Kind::Damaged: return kStoreDamaged;
    case Kind::TableRefused: return kStoreTableRefused;
    case Kind::TextRefused: return kStoreTextRefused;
    case Kind::TableMissing: return kStoreTableMissing;
    case Kind::TableLayout: return kStoreTableLayout;
    case Kind::ReadOnly: return kStoreReadOnly;
    case Kind::DiskFull: return kStoreDiskFull;
    case Kind::Busy: return kStoreBusy;
    case Kind::NumOutOfRange: return kStoreNumOutOfRange;
    case Kind::OrderFull: return kStoreOrderFull;
    case Kind::AlreadyExists: return kStoreAlreadyExists;
    case Kind::NotAStore: return kStoreNotAStore;
    case Kind::CannotWrite: return kStoreCannotWrite;
    case Kind::NotShiftJis: return kStoreNotShiftJis;
    case Kind::CsvRefused: return kStoreCsvRefused;
    case Kind::AddressRefused: return kStoreAddressRefused;
    case Kind::Unreachable: return kStoreUnreachable;
    case Kind::Conflict: return kStoreConflict;
    // Failed breaks out instead of returning, so it shares the fallback return below.
    case Kind::Failed: break;
  }
  return kStoreFailed;
}

std::string_view englishOf(YearDataError::Kind kind) {
  using Kind = YearDataError::Kind;
  using namespace texts::en;
  switch (kind) {
    case Kind::UncoveredYear: return kYearUncovered;
    case Kind::FolderNotSet: return kYearFolderNotSet;
    case Kind::FolderUnreadable: return kYearFolderUnreadable;
    case Kind::Unreadable: return kYearUnreadable;
    case Kind::Empty: return kYearEmpty;
    case Kind::MissingDay: return kYearMissingDay;
    // Damaged likewise uses the fallback, so any unlisted kind is reported as damaged year data.
    case Kind::Damaged: break;
  }
  return kYearDamaged;
}

}  // namespace

std::string_view failureText(const StoreError& failure, bool japanese) {
  // what() is wrapped in a view, not copied.
  return japanese ? std::string_view(failure.what()) : englishOf(failure.kind());
}

std::string_view failureText(const YearDataError& failure, bool japanese) {
  return japanese ? std::string_view(failure.what()) : englishOf(failure.kind());
}

}  // namespace tavi::cli
