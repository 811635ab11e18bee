/*
 * Reads and writes the settings INI file named by clsIniEdit's FileName and Section. Every call
 * rereads the whole file (bounded by kMaxFileBytes), strips a UTF-8 byte-order mark, and splits it
 * into lines. Section and key are first encoded into the file's code page, so matching works on
 * the file's own bytes; values found are decoded back to UTF-8. A write edits the line list and
 * writes the whole text back at once. No state is kept between calls other than FileName and
 * Section.
 */
#include "core/settings/ini_edit.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include "core/platform/bounded_file.h"
#include "core/platform/cp932.h"
#include "core/platform/native_path.h"
#include "core/platform/utf8.h"
#include "core/platform/whole_file.h"

namespace tavi {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Only space, tab, CR and LF are stripped.
std::string_view trim(std::string_view s) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Compared byte by byte through std::tolower, so multibyte characters must match exactly.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The file's lines and its code page: UTF-8 after a byte-order mark, else CP932.
struct IniFile {
  bool utf8 = false;
  std::vector<std::string> lines;
};

// Splits at '\n' and drops a '\r' before it, so LF and CRLF files read alike. A last line with no
// newline is kept, and empty text gives no lines.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The file is missing (or cannot be opened), or damaged: not a regular file, or too large.
enum class NoIniFile { Missing, Damaged };

// A file that fails to open counts as missing, so a write may create it. A non-regular or
// oversized file is Damaged. The mark is removed before splitting so a header on the first line is
// still recognised.
std::variant<IniFile, NoIniFile> readIniFile(const std::string& path) {
  BoundedFile read = readBoundedFile(nativePath(path), clsIniEdit::kMaxFileBytes);
  switch (read.status) {
    case BoundedFile::Status::Read: break;
    case BoundedFile::Status::Missing:
    case BoundedFile::Status::Failed: return NoIniFile::Missing;
    case BoundedFile::Status::NotRegular:
    case BoundedFile::Status::TooLarge: return NoIniFile::Damaged;
  }
  std::string_view text = read.bytes;
  IniFile file;
  file.utf8 = text.starts_with(kUtf8Bom);
  if (file.utf8) text.remove_prefix(kUtf8Bom.size());
  file.lines = splitLines(text);
  return file;
}

// A UTF-8 text in the file's code page.
std::optional<std::string> encode(std::string_view text, bool utf8) {
  if (utf8) return isValidUtf8(text) ? std::optional<std::string>(text) : std::nullopt;
  return toCp932(text);
}

// A value's bytes cut to the read buffer, as UTF-8.
std::optional<std::string> decodeValue(std::string_view bytes, bool utf8) {
  // The buffer's last byte is reserved, leaving 49 bytes. A 60-byte value comes back as at most
  // its first 49 bytes, cut at a character boundary.
  constexpr std::size_t kMax = clsIniEdit::kReadBufferBytes - 1;
  if (!utf8) return fromCp932(cutCp932Bytes(bytes, kMax));
  std::string_view cut = cutUtf8Bytes(bytes, kMax);
  return isValidUtf8(cut) ? std::optional<std::string>(cut) : std::nullopt;
}

// The name runs from '[' to the first ']' and is trimmed; text after ']' is ignored. "[ General ]
// x" gives "General", and "[]" gives an empty name.
std::optional<std::string_view> sectionName(std::string_view line) {
  std::string_view t = trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  std::size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return trim(t.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// Splits at the first '=', so a value may itself contain '='. Both sides are trimmed.
std::optional<KeyLine> keyLine(std::string_view line) {
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyLine{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

// A value enclosed in matching quotes is read without them.
std::string_view unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// The first value of the key in the section; Missing when there is none.
IniValue valueOf(const IniFile& file, std::string_view section, std::string_view key) {
  bool inSection = false;
  for (const std::string& line : file.lines) {
    if (auto name = sectionName(line)) {
      inSection = equalsIgnoreCase(*name, section);
      continue;
    }
    if (!inSection) continue;
    auto kv = keyLine(line);
    if (!kv || !equalsIgnoreCase(kv->key, key)) continue;
    std::string_view value = unquote(kv->value);
    auto text = decodeValue(value.substr(0, value.find('\0')), file.utf8);
    if (!text) return {IniValue::State::Unreadable, {}};
    return {IniValue::State::Read, std::move(*text)};
  }
  return {};
}

}  // namespace

void clsIniEdit::SetObject(std::string fileName, std::string section) {
  FileName = std::move(fileName);
  Section = std::move(section);
}

// A one-element span over key, so a single read shares ReadValues' handling.
IniValue clsIniEdit::ReadValue(std::string_view key) const { return ReadValues({&key, 1}).front(); }

// All results start as Missing. A damaged file turns all of them into Damaged; a missing file or a
// section that cannot be encoded leaves all Missing. A key that cannot be encoded leaves only its
// own entry Missing.
std::vector<IniValue> clsIniEdit::ReadValues(std::span<const std::string_view> keys) const {
  std::vector<IniValue> values(keys.size());
  auto read = readIniFile(FileName);
  if (auto* none = std::get_if<NoIniFile>(&read)) {
    if (*none == NoIniFile::Damaged) std::fill(values.begin(), values.end(), IniValue{IniValue::State::Damaged, {}});
    return values;
  }
  const IniFile* file = &std::get<IniFile>(read);
  auto fileSection = encode(Section, file->utf8);
  if (!fileSection) return values;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    auto fileKey = encode(keys[i], file->utf8);
    if (fileKey) values[i] = valueOf(*file, *fileSection, *fileKey);
  }
  return values;
}

// Empty for every state but Read.
std::string clsIniEdit::IniString(std::string_view key) const { return ReadValue(key).text; }

// A missing file starts as an empty CP932 list without a byte-order mark, so a newly created file
// is CP932. Nothing is written unless key, value and section all encode.
bool clsIniEdit::IniString(std::string_view key, std::string_view value) const {
  auto read = readIniFile(FileName);
  auto* none = std::get_if<NoIniFile>(&read);
  if (none && *none == NoIniFile::Damaged) return false;  // never written over a device or a FIFO
  IniFile file = none ? IniFile{} : std::get<IniFile>(std::move(read));
  auto fileKey = encode(key, file.utf8);
  auto fileValue = encode(value, file.utf8);
  auto fileSection = encode(Section, file.utf8);
  if (!fileKey || !fileValue || !fileSection) return false;
  std::vector<std::string>& lines = file.lines;
  const std::string newLine = *fileKey + "=" + *fileValue;

  // Only the first section with the name is edited. Its range ends at the next header or at the
  // end of the file.
  std::optional<std::size_t> sectionStart;  // line after the section header
  std::size_t sectionEnd = lines.size();    // first line of the next section
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = sectionName(lines[i]);
    if (!name) continue;
    if (sectionStart) {
      sectionEnd = i;
      break;
    }
    if (equalsIgnoreCase(*name, *fileSection)) sectionStart = i + 1;
  }
  // No such section: a new header and the key line are appended at the end.
  if (!sectionStart) {
    lines.push_back("[" + *fileSection + "]");
    lines.push_back(newLine);
  } else {
    bool replaced = false;
    // Only the first matching key line is replaced; later duplicates stay.
    for (std::size_t i = *sectionStart; i < sectionEnd && !replaced; ++i) {
      auto kv = keyLine(lines[i]);
      if (kv && equalsIgnoreCase(kv->key, *fileKey)) {
        lines[i] = newLine;
        replaced = true;
      }
    }
    if (!replaced) {
      // The new key goes before the section's trailing blank lines. For lines [General], a=1, "",
      // [Other], sectionEnd is 3 and at steps back to 2, so the blank separator stays before
      // [Other].
      std::size_t at = sectionEnd;
      while (at > *sectionStart && trim(lines[at - 1]).empty()) --at;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), newLine);
    }
  }
  // The mark is written again only if the file had one. Every line, the last included, ends in
  // CRLF.
  std::string text = file.utf8 ? std::string(kUtf8Bom) : std::string();
  for (const std::string& line : lines) text += line + "\r\n";
  // Whole or not at all: a full disk leaves the settings as they were.
  return !writeWholeFile(nativePath(FileName), text);
}

// An optional sign, then digits, each step capped at INT_MAX. "12abc" gives 12, "99999999999"
// gives INT_MAX, "-99999999999" gives -INT_MAX, and "" or "x" gives 0.
int clsIniEdit::IniInteger(std::string_view key) const {
  std::string value = IniString(key);
  std::size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  long long n = 0;
  for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i)
    n = std::min<long long>(n * 10 + (value[i] - '0'), INT_MAX);
  return static_cast<int>(negative ? -n : n);
}

}  // namespace tavi
