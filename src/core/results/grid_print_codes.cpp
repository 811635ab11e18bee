/*
 * Parses a grid's printed header and footer code language into lines of runs. One Parser walks the
 * text from slash to slash. It sends the text between codes to addText, which merges that text
 * into the last run when alignment and font match, and applies each code to its current font,
 * alignment and ten kept fonts. A code that code() cannot read gives length 0, so its slash is
 * added as text and scanning resumes right after it. lineText then flattens a line by alignment
 * for printing.
 */
#include "core/results/grid_print_codes.h"

#include <array>
#include <optional>

namespace tavi {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text between a pair of quotes at the start; nullopt when it has no closing quote.
std::optional<std::string_view> quoted(std::string_view rest) {
  if (rest.empty() || rest[0] != '"') return std::nullopt;
  size_t close = rest.find('"', 1);
  if (close == std::string_view::npos) return std::nullopt;
  return rest.substr(1, close - 1);
}

// Digits with an optional fraction, from 1 to kMaxPrintPoints.
std::optional<double> pointSize(std::string_view text) {
  double value = 0;
  size_t i = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kMaxPrintPoints) return std::nullopt;  // before a long run of digits can overflow
  }
  if (i == 0) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    // Fraction digits add by falling powers of ten: "10.25" gives 10 + 0.2 + 0.05.
    for (++i; i < text.size() && isDigit(text[i]); ++i, scale /= 10) value += (text[i] - '0') * scale;
  }
  // Anything left after the number, such as a second point, invalidates the whole size, and "0.5"
  // fails the lower bound.
  if (i != text.size() || value < 1 || value > kMaxPrintPoints) return std::nullopt;
  return value;
}

class Parser {
 public:
  PrintLayout parse(std::string_view codes) {
    size_t i = 0;
    while (i < codes.size()) {
      size_t slash = codes.find('/', i);
      if (slash == std::string_view::npos) slash = codes.size();
      addText(codes.substr(i, slash - i));
      if (slash == codes.size()) break;
      size_t used = code(codes.substr(slash + 1));
      // With no code, the slash itself becomes text, and what follows is read again as plain text
      // from slash + 1.
      if (used == 0) addText("/");
      i = slash + 1 + used;
    }
    if (!line_.empty()) layout_.push_back(std::move(line_));
    return std::move(layout_);
  }

 private:
  // Applies the code that follows a "/" and gives its length; 0 when there is none.
  size_t code(std::string_view rest) {
    if (rest.empty()) return 0;
    switch (rest[0]) {
      case 'l': align_ = PrintAlign::Left; return 1;
      case 'c': align_ = PrintAlign::Centre; return 1;
      case 'r': align_ = PrintAlign::Right; return 1;
      // A page-number run carries the current alignment and font but no text, and addText never
      // merges text into it.
      case 'p': line_.push_back({align_, font_, {}, true}); return 1;
      case 'n':
        // /n pushes the line even when it is empty, so "/n/n" gives blank lines, while parse
        // pushes a last line only if it holds runs.
        layout_.push_back(std::move(line_));
        line_.clear();
        return 1;
      case 'f': return fontCode(rest);
      default: return 0;
    }
  }

  // rest starts with the "f".
  size_t fontCode(std::string_view rest) {
    if (rest.size() < 2) return 0;
    char kind = rest[1];
    std::string_view value = rest.substr(2);
    if (isDigit(kind)) {
      if (const auto& kept = kept_[kind - '0']) font_ = *kept;
      return 2;
    }
    switch (kind) {
      case 'n': {
        auto face = quoted(value);
        if (!face || face->empty()) return 0;
        font_.face = *face;
        // The length counts "n", the two quotes and the face: /fn"Arial" uses 4 + 5 = 9 characters
        // after the slash.
        return 4 + face->size();
      }
      case 'z': {
        auto text = quoted(value);
        auto points = text ? pointSize(*text) : std::nullopt;
        if (!points) return 0;
        font_.points = *points;
        return 4 + text->size();
      }
      case 'b': return onOff(value, font_.bold);
      case 'i': return onOff(value, font_.italic);
      case 'u': return onOff(value, font_.underline);
      case 'k': return onOff(value, font_.strikeOut);
      case 's':
        if (value.empty() || !isDigit(value[0])) return 0;
        kept_[value[0] - '0'] = font_;
        // Keeps a copy of the current font, so later changes do not touch the kept one.
        return 3;
      default: return 0;
    }
  }

  static size_t onOff(std::string_view value, bool& setting) {
    if (value.empty() || (value[0] != '0' && value[0] != '1')) return 0;
    setting = value[0] == '1';
    return 3;
  }

  void addText(std::string_view text) {
    if (text.empty()) return;
    if (!line_.empty()) {
      PrintRun& last = line_.back();
      if (!last.pageNumber && last.align == align_ && last.font == font_) {
        last.text += text;
        return;
      }
    }
    line_.push_back({align_, font_, std::string(text), false});
  }

  PrintLayout layout_;
  PrintLine line_;
  PrintFont font_;
  PrintAlign align_ = PrintAlign::Left;
  std::array<std::optional<PrintFont>, 10> kept_;
};

}  // namespace

PrintLayout parsePrintCodes(std::string_view codes) { return Parser().parse(codes); }

std::string runText(const PrintRun& run, int page) { return run.pageNumber ? std::to_string(page) : run.text; }

std::string lineText(const PrintLine& line, int page) {
  std::string text;
  for (PrintAlign align : {PrintAlign::Left, PrintAlign::Centre, PrintAlign::Right}) {
    for (const PrintRun& run : line) {
      if (run.align == align) text += runText(run, page);
    }
  }
  return text;
}

}  // namespace tavi
