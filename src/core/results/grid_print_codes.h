#pragma once
// The header and footer of a printed grid, written in the grid's code language:
// /fn"face" and /fz"points" set the face and size, /fb /fi /fu /fk followed by 1 or 0
// turn bold, italic, underline and strike-out on or off, /fsN keeps the font so far as
// font N and /fN takes font N back (N a digit); /l /c /r put what follows at the left,
// the centre or the right; /p is the page number and /n ends a line. The rest is text.
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

struct PrintFont {
  std::string face = "ＭＳ Ｐゴシック";
  double points = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  bool operator==(const PrintFont&) const = default;
};

enum class PrintAlign { Left, Centre, Right };

// Text in one font at one place of the line; a page-number run has no text of its own.
struct PrintRun {
  PrintAlign align = PrintAlign::Left;
  PrintFont font;
  std::string text;
  bool pageNumber = false;

  bool operator==(const PrintRun&) const = default;
};

using PrintLine = std::vector<PrintRun>;
using PrintLayout = std::vector<PrintLine>;

// The largest size /fz accepts.
inline constexpr double kMaxPrintPoints = 999;

// Never fails. A code that is incomplete or out of range (no closing quote, an empty face,
// a size that is not a number from 1 to kMaxPrintPoints, a switch without 0 or 1, /fs
// without a digit) is kept as text; /fN of a font never kept leaves the font as it is.
// Font and alignment carry on into the next line; text after the last /n is a line too.
PrintLayout parsePrintCodes(std::string_view codes);

// The run's text, or the page number in decimal for a page-number run.
std::string runText(const PrintRun& run, int page);

// The whole line as it prints on the page, left, centre and right runs in their order.
std::string lineText(const PrintLine& line, int page);

}  // namespace tavi
