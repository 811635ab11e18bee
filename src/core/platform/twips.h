#pragma once
// Window sizes and positions are kept in twips (1/1440 inch); at 96 dots per inch
// a pixel is 15 twips.
#include <cmath>

namespace tavi {

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
inline int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace tavi
