#pragma once
// Japanese setting gives a line that is short of the measure its room after punctuation
// first: a line one character short because its next character (。、」…) may not begin a
// line, so the character before went down with it, widens the space after its 、 and 。
// rather than between every character.
#include <pango/pango.h>

namespace tavi::report {

// Sets letter spacing after the punctuation of each line but the last that is short of
// `width` (points) so that it fills it; the layout's justification then spreads what is
// left over, on lines without punctuation, evenly. Lines break where they broke before.
void spaceAfterPunctuation(PangoLayout* layout, double width);

}  // namespace tavi::report
