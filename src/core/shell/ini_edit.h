#pragma once
// The settings file: an INI file in CP932, sections and keys matched without
// regard to case. Values are read through a 50-byte buffer, so a value longer
// than 49 bytes comes back cut to its first 49 bytes.
#include <string>
#include <string_view>

namespace tavi {

class clsIniEdit {
 public:
  std::string FileName;  // full path; "\" and "/" both separate folders
  std::string Section;

  void SetObject(std::string fileName, std::string section);

  // The value of key in the current file and section; empty when the file,
  // section or key is missing.
  std::string IniString(std::string_view key) const;

  // Writes key = value into the section, creating file, section or key as needed.
  // Returns false when the file cannot be written or the text has no CP932 form.
  bool IniString(std::string_view key, std::string_view value) const;

  // The key's value as an integer (its leading digits); 0 when missing or no number.
  int IniInteger(std::string_view key) const;

  static constexpr std::size_t kReadBufferBytes = 50;
};

}  // namespace tavi
