/*
 * Widens the space after Japanese punctuation on each line but the last that falls short of
 * `width`. The layout is measured line by line as it stands. Each line's spare width is shared
 * equally among its punctuation marks as letter spacing. All the spacing goes into one attribute
 * list, which is set on the layout only after the walk, so every measurement comes from the
 * unspaced layout.
 */
#include "report/punctuation_spacing.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace tavi::report {

void spaceAfterPunctuation(PangoLayout* layout, double width) {
  static constexpr std::string_view kPunctuation[] = {"、", "。", "，", "．", "」", "）", "』", "】", "・"};
  const std::string_view text = pango_layout_get_text(layout);
  PangoAttrList* spacing = pango_attr_list_new();
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  while (!pango_layout_iter_at_last_line(it)) {
    const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    // The 0.02-point slack keeps the spaced line just inside `width`, so it does not spill over
    // and break anew.
    const double room = width - double(logical.x + logical.width) / PANGO_SCALE - 0.02;
    std::vector<std::size_t> marks;  // byte offsets of the line's punctuation
    const std::size_t end = std::size_t(line->start_index + line->length);
    for (std::size_t at = std::size_t(line->start_index); at < end;) {
      const auto mark = std::find_if(std::begin(kPunctuation), std::end(kPunctuation),
                                     [&](std::string_view p) { return text.substr(at).starts_with(p); });
      // A mark that ends the line gets no share, since space after it would fall past the line's
      // end.
      if (mark != std::end(kPunctuation) && at + mark->size() < end) marks.push_back(at);
      at += mark != std::end(kPunctuation) ? mark->size() : 1;
    }
    if (room > 0.1 && !marks.empty()) {
      for (std::size_t at : marks) {
        // For example, 6 points of room over 3 marks gives each mark 2 points, or 2 × PANGO_SCALE
        // in Pango units.
        PangoAttribute* extra = pango_attr_letter_spacing_new(int(room / double(marks.size()) * PANGO_SCALE));
        extra->start_index = guint(at);
        extra->end_index = guint(at + 3);  // the mark's three bytes
        pango_attr_list_insert(spacing, extra);
      }
    }
    pango_layout_iter_next_line(it);
  }
  pango_layout_iter_free(it);
  pango_layout_set_attributes(layout, spacing);
  pango_attr_list_unref(spacing);
}

}  // namespace tavi::report
