// A line one character short of the measure because of a mark that may not begin a line
// takes its room after its punctuation, not between every character.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <QTest>
#include <string>

#include "report/punctuation_spacing.h"
#include "report/report_pages.h"

using namespace tavi::report;

namespace {

constexpr double kCharacter = kBodyPoints;
constexpr double kMeasure = 10 * kCharacter + 0.01;  // ten characters

// The x of the character at a byte offset.
double xOf(PangoLayout* layout, int index) {
  PangoRectangle place;
  pango_layout_index_to_pos(layout, index, &place);
  return double(place.x) / PANGO_SCALE;
}

double lineWidth(PangoLayout* layout, int line) {
  PangoRectangle logical;
  pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, line), nullptr, &logical);
  return double(logical.width) / PANGO_SCALE;
}

}  // namespace

class TestPunctuationSpacing : public QObject {
  Q_OBJECT

 private slots:
  void theRoomGoesAfterThePunctuation() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(pango_layout_get_context(layout), false);
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_from_string(kBodyFace);
    pango_font_description_set_absolute_size(font, kBodyPoints * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, int(kMeasure * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // The first line would end with う, but 。 may not begin the next: う goes down with it.
    const std::string text = "あいうえお、かきくう。さしすせそたちつてとな";
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    QCOMPARE(lineWidth(layout, 0), 9 * kCharacter);
    const int afterComma = int(std::string("あいうえお、").size());
    const double before = xOf(layout, afterComma);

    spaceAfterPunctuation(layout, kMeasure);
    pango_layout_set_justify(layout, true);
    QVERIFY(qAbs(lineWidth(layout, 0) - 10 * kCharacter) < 0.05);                             // the measure filled
    QVERIFY2(xOf(layout, afterComma) - before > 0.9 * kCharacter, "after 、");                // all of it after 、
    QVERIFY(qAbs(xOf(layout, int(std::string("あいうえ").size())) - 4 * kCharacter) < 0.05);  // none before it
    QCOMPARE(pango_layout_get_line_readonly(layout, 1)->start_index, int(std::string("あいうえお、かきく").size()));

    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

QTEST_MAIN(TestPunctuationSpacing)
#include "test_punctuation_spacing.moc"
