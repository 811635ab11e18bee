/*
 * Adds /Lang and /MarkInfo to a PDF's catalog by appending an incremental update, leaving the
 * earlier bytes untouched. The last trailer supplies /Size, /Root, /Info and the previous
 * startxref, and the latest version of the root object's dictionary is copied with the new
 * entries. A new version of the catalog object follows, with a one-entry xref section and a
 * trailer that points back through /Prev. False when any of this structure is not found; true
 * without a change when the catalog already has /Lang.
 */
#include "report/pdf_catalog.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace tavi::report {
namespace {

// The whole number after `key` in `text` from `from` on (blanks between), if any.
std::optional<long long> numberAfter(std::string_view text, std::string_view key, std::size_t from = 0) {
  const std::size_t at = text.find(key, from);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t start = at + key.size();
  while (start < text.size() && (text[start] == ' ' || text[start] == '\n' || text[start] == '\r')) ++start;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() + start) return std::nullopt;
  return value;
}

// The dictionary that begins at `open` ("<<"), nested ones included: its end after ">>".
std::optional<std::size_t> dictionaryEnd(std::string_view text, std::size_t open) {
  // Nested "<<" and ">>" pairs are counted, and the second character of each pair is skipped, so
  // "<< /A << /B 1 >> >>" ends after the last ">>".
  int depth = 0;
  for (std::size_t i = open; i + 1 < text.size(); ++i) {
    if (text.compare(i, 2, "<<") == 0) {
      ++depth;
      ++i;
    } else if (text.compare(i, 2, ">>") == 0) {
      if (--depth == 0) return i + 2;
      ++i;
    }
  }
  return std::nullopt;
}

}  // namespace

bool completeCatalog(std::string& pdf, std::string_view language) {
  const std::string_view text = pdf;
  const std::size_t trailer = text.rfind("trailer");
  const std::size_t startxref = text.rfind("startxref");
  // The startxref looked for must come after the last trailer, or the file's end is not in the
  // expected shape.
  if (trailer == std::string_view::npos || startxref == std::string_view::npos || startxref < trailer) return false;
  const auto size = numberAfter(text, "/Size", trailer);
  const auto root = numberAfter(text, "/Root", trailer);
  const auto info = numberAfter(text, "/Info", trailer);
  const auto previous = numberAfter(text, "startxref", startxref);
  // /Info is optional and is carried over only when present.
  if (!size || !root || !previous) return false;

  const std::string objectStart = std::to_string(*root) + " 0 obj";
  // The leading newline keeps "5 0 obj" from matching inside "15 0 obj", and the last match is the
  // latest version of the object.
  const std::size_t object = text.rfind("\n" + objectStart);  // its latest version
  if (object == std::string_view::npos) return false;
  const std::size_t open = text.find("<<", object);
  const auto close = open == std::string_view::npos ? std::nullopt : dictionaryEnd(text, open);
  if (!close) return false;
  // The copy leaves out the closing ">>", so the new entries can go in before it is written back.
  std::string catalog(text.substr(open, *close - 2 - open));
  if (catalog.find("/Lang") != std::string::npos) return true;
  catalog += "   /Lang (" + std::string(language) + ")\n   /MarkInfo << /Marked true >>\n>>";

  if (!pdf.ends_with('\n')) pdf += '\n';
  const std::size_t offset = pdf.size();
  pdf += objectStart + "\n" + catalog + "\nendobj\n";
  const std::size_t xref = pdf.size();
  char entry[32];
  // Each xref entry is exactly 20 bytes: a 10-digit offset, the generation 00000, "n", a blank and
  // the newline.
  std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
  // A subsection holding one entry, starting at the catalog's object number, replaces only that
  // object's offset.
  pdf += "xref\n" + std::to_string(*root) + " 1\n" + entry;
  pdf += "trailer\n<< /Size " + std::to_string(*size) + "\n   /Root " + std::to_string(*root) + " 0 R\n";
  if (info) pdf += "   /Info " + std::to_string(*info) + " 0 R\n";
  // /Prev links back to the previous xref section, and the new startxref points readers at the
  // section just written.
  pdf += "   /Prev " + std::to_string(*previous) + "\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return true;
}

}  // namespace tavi::report
