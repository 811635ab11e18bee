#pragma once
// The settings file: an INI file in CP932, or in UTF-8 when it begins with a
// byte-order mark; sections and keys matched without regard to case. Only a regular
// file of at most kMaxFileBytes is read or written. Values are
// read through a 50-byte buffer, so a value longer than 49 bytes (as the file
// holds it) comes back cut to its first 49 bytes, never inside a character.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

// A value as read from the settings file.
struct IniValue {
  enum class State {
    Missing,     // no file, section or key
    Unreadable,  // the value's bytes are not text in the file's code page
    Damaged,     // the file is no regular file (a FIFO, a device) or larger than any settings file
    Read,
  };
  State state = State::Missing;
  std::string text;  // UTF-8; empty unless Read
};

class clsIniEdit {
 public:
  std::string FileName;  // full path; "\" and "/" both separate folders
  std::string Section;

  void SetObject(std::string fileName, std::string section);

  // The value of key in the current file and section, telling a missing value
  // from one that cannot be read.
  IniValue ReadValue(std::string_view key) const;

  // The values of several keys, from one read of the file.
  std::vector<IniValue> ReadValues(std::span<const std::string_view> keys) const;

  // The value of key in the current file and section; empty when the file,
  // section or key is missing or the value cannot be read.
  std::string IniString(std::string_view key) const;

  // Writes key = value into the section, creating file, section or key as needed,
  // in the file's code page (a byte-order mark is kept). Returns false when the
  // file is damaged or cannot be written, or the text has no form in that code page.
  bool IniString(std::string_view key, std::string_view value) const;

  // The key's value as an integer (its leading digits, up to the int range); 0 when
  // missing or no number.
  int IniInteger(std::string_view key) const;

  static constexpr std::size_t kReadBufferBytes = 50;
  // Far more than a settings file of a few keys ever holds.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;
};

}  // namespace tavi
