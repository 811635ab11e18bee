#include "core/platform/file_name_text.h"

namespace tavi {

std::string fileNameSafe(std::string_view text) {
  std::string safe(text);
  // Bytes below 0x80 are whole characters in UTF-8, so replacing them one by one is safe.
  for (char& c : safe) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || std::string_view(R"(/\:*?"<>|)").find(c) != std::string_view::npos) c = '_';
  }
  return safe;
}

}  // namespace tavi
