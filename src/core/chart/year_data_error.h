#pragma once
// Failures of the year data that reach the user as a message.
#include <stdexcept>
#include <string>

namespace tavi {

class YearDataError : public std::runtime_error {
 public:
  enum class Kind {
    UncoveredYear,     // no file name exists for the year: the program ends after the message
    FolderNotSet,      // "Manual" is 1 but "NenFile" is empty
    FolderUnreadable,  // "Manual" is 1 but "NenFile" is not text in the settings file's code page, or the
                       // settings file is damaged
    Unreadable,        // the year's file is missing or cannot be read
    Empty,             // the file holds no record
    MissingDay,        // the file does not hold the wanted month and day
    Damaged,           // an item or the sign does not parse, a record is cut short, or the file is no
                       // regular file or far too large
  };

  YearDataError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  Kind kind() const { return kind_; }
  bool endsProgram() const { return kind_ == Kind::UncoveredYear; }

 private:
  Kind kind_;
};

}  // namespace tavi
