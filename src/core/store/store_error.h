#pragma once
// Failures of the pair store that reach the user as a message.
#include <stdexcept>
#include <string>

namespace tavi {

class StoreError : public std::runtime_error {
 public:
  enum class Kind {
    FileNotSet,    // "DataFile" of the settings is empty
    NotOpened,     // an operation ran before the store was opened
    CannotOpen,    // the file is missing or cannot be opened or read
    Missing,       // the file the store worked on is gone from its path
    Replaced,      // another file now lies at the path of the one the store worked on
    NotAFile,      // the path names a folder or another thing that is no file
    NotADatabase,  // the file is no store (or its header is damaged)
    Damaged,       // the store's contents are damaged
    TableRefused,  // the name is not one of the 45 initials
    TextRefused,   // a text of the row holds a control character or a line break
    TableMissing,  // the store lacks the table of an initial
    TableLayout,   // the table lacks a column the store needs
    ReadOnly,      // the file or its folder cannot be written
    DiskFull,
    Busy,            // another program held the store longer than the busy timeout
    NumOutOfRange,   // a row number the store would give does not fit Num's 32 bits
    OrderFull,       // the last row's Seq is the largest there is: no row can follow it
    AlreadyExists,   // creating a store where a file exists
    NotAStore,       // a file offered for restoring is no store of this program
    CannotWrite,     // a backup, a kept copy or an exported file cannot be written
    NotShiftJis,     // a text to export has no Shift-JIS form
    CsvRefused,      // a file to import is too large or in no known encoding
    AddressRefused,  // a server's address that cannot be read or that holds a password
    Unreachable,     // the server does not answer, refused the login, or the connection was lost
    Conflict,        // the server could not order this transaction after another one's
    Failed,          // any other failure of the database engine
  };

  StoreError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace tavi
