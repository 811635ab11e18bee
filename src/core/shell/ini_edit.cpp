/*
 * Reads and writes single keys of a CP932 INI file, rereading the whole file on every call. The
 * reader splits the file into lines and notes whether each line lies inside the section that
 * SetObject chose, then returns the first matching key's value. The writer finds that section's
 * span, replaces its first matching key or inserts a new line, and rewrites the whole file with
 * CRLF endings. Keys, values and the section name are converted to CP932 before any comparison,
 * and IniInteger reads through IniString.
 */
#include "core/shell/ini_edit.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "core/platform/cp932.h"
#include "core/platform/native_path.h"

namespace tavi {
namespace {

std::string_view trim(std::string_view s) {
  // Only space, tab, CR and LF are stripped; other bytes, including any CP932 double-byte space,
  // stay.
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // Compares byte by byte through std::tolower, so a length difference fails at once and CP932
  // double-byte characters must match exactly.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<std::string> readFile(const std::string& path) {
  // Binary mode keeps CR bytes, which splitLines then strips itself; nullopt separates a file that
  // cannot be opened from an empty one.
  std::ifstream in(nativePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// std::getline splits at LF, so CRLF and LF files give the same lines; a last line without a
// newline is kept, and a final newline adds no empty line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::optional<std::string_view> sectionName(std::string_view line) {
  std::string_view t = trim(line);
  // A header needs '[' as its first non-blank character and a ']' somewhere after it; text after
  // the ']' is ignored, so "[ Main ] x" is the section "Main".
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  std::size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return trim(t.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyLine> keyLine(std::string_view line) {
  // Splits at the first '=', so a value may itself hold '='; a line with no '=' is never a key.
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyLine{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

// A value enclosed in matching quotes is read without them.
std::string_view unquote(std::string_view v) {
  // Either quote kind works, but both ends must be the same one; a lone quote character is left as
  // it is.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

void clsIniEdit::SetObject(std::string fileName, std::string section) {
  FileName = std::move(fileName);
  Section = std::move(section);
}

std::string clsIniEdit::IniString(std::string_view key) const {
  auto bytes = readFile(FileName);
  if (!bytes) return {};
  auto keyCp = toCp932(key);
  auto sectionCp = toCp932(Section);
  if (!keyCp || !sectionCp) return {};
  // inSection is set again at every header, so a section that appears twice is searched in both
  // places, and the first matching key in file order wins.
  bool inSection = false;
  for (const std::string& line : splitLines(*bytes)) {
    if (auto name = sectionName(line)) {
      inSection = equalsIgnoreCase(*name, *sectionCp);
      continue;
    }
    if (!inSection) continue;
    auto kv = keyLine(line);
    if (!kv || !equalsIgnoreCase(kv->key, *keyCp)) continue;
    std::string_view value = unquote(kv->value);
    // Everything from the first NUL on is dropped, as a C-string read would drop it.
    value = value.substr(0, value.find('\0'));
    // The value is limited to kReadBufferBytes - 1 = 49 bytes, leaving one byte of the 50-byte
    // buffer for the terminator; a result with no text form comes back empty.
    std::string cut = cutCp932Bytes(value, kReadBufferBytes - 1);
    return fromCp932(cut).value_or(std::string{});
  }
  return {};
}

bool clsIniEdit::IniString(std::string_view key, std::string_view value) const {
  auto keyCp = toCp932(key);
  auto valueCp = toCp932(value);
  auto sectionCp = toCp932(Section);
  if (!keyCp || !valueCp || !sectionCp) return false;
  // A missing file starts as no lines, so the write below creates it.
  std::vector<std::string> lines = splitLines(readFile(FileName).value_or(std::string{}));
  const std::string newLine = *keyCp + "=" + *valueCp;

  std::optional<std::size_t> sectionStart;  // line after the section header
  std::size_t sectionEnd = lines.size();     // first line of the next section
  // Only the first matching header counts; sectionEnd becomes the next header after it, or the end
  // of the file when none follows.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = sectionName(lines[i]);
    if (!name) continue;
    if (sectionStart) {
      sectionEnd = i;
      break;
    }
    if (equalsIgnoreCase(*name, *sectionCp)) sectionStart = i + 1;
  }
  // No such section: a new header and the key are added at the end of the file.
  if (!sectionStart) {
    lines.push_back("[" + *sectionCp + "]");
    lines.push_back(newLine);
  } else {
    bool replaced = false;
    // Only the first matching key in the section is replaced; later duplicates stay as they were.
    for (std::size_t i = *sectionStart; i < sectionEnd && !replaced; ++i) {
      auto kv = keyLine(lines[i]);
      if (kv && equalsIgnoreCase(kv->key, *keyCp)) {
        lines[i] = newLine;
        replaced = true;
      }
    }
    if (!replaced) {
      std::size_t at = sectionEnd;
      while (at > *sectionStart && trim(lines[at - 1]).empty()) --at;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), newLine);
    }
  }
  // The file is truncated and rewritten whole, and every line gets CRLF, so an LF-only file comes
  // back with CRLF endings.
  std::ofstream out(nativePath(FileName), std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
  // False when the stream failed to open or to write.
  return static_cast<bool>(out.flush());
}

int clsIniEdit::IniInteger(std::string_view key) const {
  std::string value = IniString(key);
  std::size_t i = 0;
  bool negative = false;
  // One optional sign, then digits up to the first non-digit; "12ab" gives 12, "-7" gives -7, and
  // "abc" or a missing key gives 0.
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  long n = 0;
  // Stops taking digits once n reaches 1000000000; for "12345678901" the tenth digit makes n
  // 1234567890, and the eleventh is never read.
  for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])) && n < 1000000000; ++i)
    n = n * 10 + (value[i] - '0');
  return static_cast<int>(negative ? -n : n);
}

}  // namespace tavi
