#pragma once
// The program folder: the folder that holds the running executable, "Tavi.ini" and "Data/".
#include <string>

namespace tavi {

std::string executableFolder();

}  // namespace tavi
