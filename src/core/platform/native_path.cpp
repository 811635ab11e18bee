/*
 * Turns every backslash of a path into a slash and leaves the rest as it is.
 */
#include "core/platform/native_path.h"

#include <algorithm>

namespace tavi {

std::string nativePath(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

}  // namespace tavi
