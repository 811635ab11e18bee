#pragma once
// Texts cross between the core (UTF-8 std::string) and Qt (QString) here.
#include <QString>
#include <string>
#include <string_view>

namespace tavi::gui {

inline QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

inline std::string utf8(const QString& text) { return text.toStdString(); }

}  // namespace tavi::gui
