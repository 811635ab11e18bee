#pragma once
// Texts made into file names: names and captions may hold characters a file name cannot.
#include <string>
#include <string_view>

namespace tavi {

// The UTF-8 text with each of / \ : * ? " < > | and every control character replaced
// by "_", so it names one file in a folder on any system.
std::string fileNameSafe(std::string_view text);

}  // namespace tavi
