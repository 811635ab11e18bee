/*
 * Computes sRGB luminance and contrast ratios, then picks a focus-ring colour: the better of the
 * blue and gold accents, or black or white when that accent stays under kFocusRingContrast against
 * some background.
 */
#include "core/platform/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace tavi {
namespace {

constexpr Rgb kBlack{0x00, 0x00, 0x00};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

double linear(uint8_t channel) {
  double c = channel / 255.0;
  // The sRGB transfer curve: at or below 0.04045 the channel is scaled linearly, above it a 2.4
  // power applies.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double leastContrast(Rgb colour, std::initializer_list<Rgb> backgrounds) {
  // Starts at 21, the highest possible ratio, so an empty background list gives 21.
  double least = 21;
  for (Rgb background : backgrounds) least = std::min(least, contrastRatio(colour, background));
  return least;
}

// The candidate with the greatest least contrast; the first of equals.
Rgb standsOutMost(std::initializer_list<Rgb> candidates, std::initializer_list<Rgb> backgrounds) {
  return *std::max_element(candidates.begin(), candidates.end(),
                           [&](Rgb a, Rgb b) { return leastContrast(a, backgrounds) < leastContrast(b, backgrounds); });
}

}  // namespace

double relativeLuminance(Rgb colour) {
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrastRatio(Rgb a, Rgb b) {
  double la = relativeLuminance(a);
  double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb focusRingColour(std::initializer_list<Rgb> backgrounds) {
  Rgb accent = standsOutMost({kFocusRingBlue, kFocusRingGold}, backgrounds);
  if (leastContrast(accent, backgrounds) >= kFocusRingContrast) return accent;
  return standsOutMost({kBlack, kWhite}, backgrounds);
}

}  // namespace tavi
