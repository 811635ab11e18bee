#pragma once
// The Windows face names the windows are designed with, mapped to the installed IPA
// fonts, and sized in pixels at 96 dots per inch so text fits the twips layout on any screen.
#include <QFont>
#include <QString>
#include <string_view>

namespace tavi::gui {

inline constexpr std::string_view kMincho = "ＭＳ 明朝";
inline constexpr std::string_view kPMincho = "ＭＳ Ｐ明朝";
inline constexpr std::string_view kGothic = "ＭＳ ゴシック";
inline constexpr std::string_view kPGothic = "ＭＳ Ｐゴシック";

// The installed family for a Windows face name ("ＭＳ 明朝" → "IPAMincho", ...);
// any other name is returned unchanged.
QString fontFamily(std::string_view windowsFace);

QFont windowsFont(std::string_view windowsFace, double points, bool bold = false, bool italic = false);

}  // namespace tavi::gui
