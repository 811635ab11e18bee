#pragma once
// Contrast between colours as the accessibility guidelines measure it, and the colour of
// the ring that shows which control has the keyboard focus.
#include <cstdint>
#include <initializer_list>

namespace tavi {

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

// The least contrast a focus ring keeps against what it lies on.
constexpr double kFocusRingContrast = 3.0;
// The ring's colours: one for light backgrounds, one for dark ones.
constexpr Rgb kFocusRingBlue{0x00, 0x40, 0xC0};
constexpr Rgb kFocusRingGold{0xFF, 0xD0, 0x00};

// sRGB relative luminance, 0 (black) to 1 (white).
double relativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black and white.
double contrastRatio(Rgb a, Rgb b);

// The ring's colour for a ring lying on the given backgrounds (the window around the
// control, and the control itself where the ring overlaps it): the blue or the gold,
// whichever stands out more, or black or white where neither keeps kFocusRingContrast
// against every background.
Rgb focusRingColour(std::initializer_list<Rgb> backgrounds);

}  // namespace tavi
