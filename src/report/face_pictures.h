#pragma once
// The face pictures (the program's vector artwork), compiled into this library so that the
// windows and the report share one copy.
#include <QString>
#include <string_view>

namespace tavi::report {

// Makes the pictures readable under ":/images/faces/"; called before the first use.
void registerFacePictures();

// ":/images/faces/<key>.svg", the pictures registered.
QString facePicturePath(std::string_view key);

}  // namespace tavi::report
