#pragma once
// Paths in settings may use "\" as on Windows; here "\" and "/" both separate folders.
#include <string>
#include <string_view>

namespace tavi {

std::string nativePath(std::string_view path);

}  // namespace tavi
