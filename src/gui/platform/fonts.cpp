/*
 * Maps the four Windows face names to IPA families, passing any other name through unchanged, and
 * builds a QFont whose size is fixed in pixels from a point size at 96 dots per inch.
 */
#include "gui/platform/fonts.h"

#include <array>
#include <cmath>
#include <utility>

#include "gui/platform/qt_text.h"

namespace tavi::gui {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFaces = {{
    {kMincho, "IPAMincho"},
    {kPMincho, "IPAPMincho"},
    {kGothic, "IPAGothic"},
    {kPGothic, "IPAPGothic"},
}};

constexpr double kDotsPerInch = 96;
constexpr double kPointsPerInch = 72;

}  // namespace

QString fontFamily(std::string_view windowsFace) {
  for (const auto& [face, family] : kFaces) {
    // A linear search, enough for four entries; the match is on exact bytes.
    if (face == windowsFace) return qs(family);
  }
  return qs(windowsFace);
}

QFont windowsFont(std::string_view windowsFace, double points, bool bold, bool italic) {
  QFont font(fontFamily(windowsFace));
  // Points become pixels at 96/72, so 9 points give 12 pixels and 10.5 give 14, whatever the
  // screen's own resolution.
  font.setPixelSize(static_cast<int>(std::lround(points * kDotsPerInch / kPointsPerInch)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
  return font;
}

}  // namespace tavi::gui
