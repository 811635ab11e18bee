#include "report/report_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "core/report/report_model.h"
#include "report/face_pictures.h"
#include "report/punctuation_spacing.h"

namespace tavi::report {
namespace {

// A4 in points, the unit of the PDF and of everything below.
constexpr double kPageWidth = 595.2756, kPageHeight = 841.8898;
constexpr double millimetres(double mm) { return mm * 72 / 25.4; }
constexpr double kTop = millimetres(20), kBottom = millimetres(22), kFooterBaseline = millimetres(10);
constexpr double kLeastSide = millimetres(20);
constexpr double kBodyHeight = kPageHeight - kTop - kBottom;

constexpr const char* kGothic = "IPAGothic";
constexpr double kFooterPoints = 9;
constexpr double kCellPadding = 4, kBorder = 0.75, kPictureSize = 120;
constexpr double kHeadingShade = 0xE8 / 255.0;

using Layout = std::shared_ptr<PangoLayout>;
using Draw = std::function<void(cairo_t*)>;

// The text set in a face and size, `width` wide (unbounded when 0), for this context.
Layout layoutOf(cairo_t* cr, const std::string& text, const char* face, double points, double width = 0,
                PangoAlignment alignment = PANGO_ALIGN_LEFT) {
  Layout layout(pango_cairo_create_layout(cr), g_object_unref);
  PangoContext* context = pango_layout_get_context(layout.get());
  pango_context_set_language(context, pango_language_from_string("ja"));
  // Advances as the font designs them: rounded to whole points, 10.5-point characters would
  // take 11 and a line hold fewer than it is made for.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, false);
  pango_layout_context_changed(layout.get());
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, face);
  pango_font_description_set_absolute_size(font, points * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  if (width > 0) {
    pango_layout_set_width(layout.get(), static_cast<int>(std::ceil(width * PANGO_SCALE)));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);  // a word longer than a line breaks anywhere
  }
  pango_layout_set_alignment(layout.get(), alignment);
  pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
  return layout;
}

// One laid-out line: where it lies in its layout and where its baseline is.
struct LineBox {
  int index;
  double x;  // in the layout: the alignment's and the indent's offset
  double top, bottom, baseline;
};

std::vector<LineBox> linesOf(PangoLayout* layout) {
  std::vector<LineBox> lines;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  int index = 0;
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    lines.push_back({index++, double(logical.x) / PANGO_SCALE, double(logical.y) / PANGO_SCALE,
                     double(logical.y + logical.height) / PANGO_SCALE,
                     double(pango_layout_iter_get_baseline(it)) / PANGO_SCALE});
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  // With line spacing a line reaches to where the next begins.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) lines[i].bottom = std::max(lines[i].bottom, lines[i + 1].top);
  return lines;
}

double heightOf(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return double(logical.height) / PANGO_SCALE;
}

// Draws a layout's line with the layout's left edge at x and the line's top at y.
Draw lineAt(Layout layout, const LineBox& line, double x, double y) {
  return [layout, index = line.index, left = x + line.x, baseline = y - line.top + line.baseline](cairo_t* cr) {
    cairo_move_to(cr, left, baseline);
    pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout.get(), index));
  };
}

Draw tagBegin(std::string tag) {
  return [tag](cairo_t* cr) { cairo_tag_begin(cr, tag.c_str(), nullptr); };
}
Draw tagEnd(std::string tag) {
  return [tag](cairo_t* cr) { cairo_tag_end(cr, tag.c_str()); };
}

struct OutlineEntry {
  std::string title;
  int page;  // from 1
  double y;
};

// The pages as lists of drawings, filled from the top; what is open in the structure is
// closed at a page's end and opened again on the next, so each page's structure is whole.
class Pages {
 public:
  explicit Pages(double left) : left_(left) { pages_.emplace_back(); }

  double left() const { return left_; }
  double y() const { return y_; }
  bool atTop() const { return y_ == 0; }
  int pageNumber() const { return static_cast<int>(pages_.size()); }
  const std::vector<std::vector<Draw>>& pages() const { return pages_; }

  void draw(Draw d) { pages_.back().push_back(std::move(d)); }
  void begin(const std::string& tag) {
    open_.push_back(tag);
    draw(tagBegin(tag));
  }
  void end() {
    draw(tagEnd(open_.back()));
    open_.pop_back();
  }
  void newPage() {
    for (auto tag = open_.rbegin(); tag != open_.rend(); ++tag) draw(tagEnd(*tag));
    pages_.emplace_back();
    y_ = 0;
    for (const std::string& tag : open_) draw(tagBegin(tag));
  }
  // Room for `height` below: on this page, or else on a new one (a page holds what it can).
  void need(double height) {
    if (!atTop() && y_ + height > kBodyHeight) newPage();
  }
  void advance(double height) { y_ += height; }
  // Space above a block, none at the top of a page.
  void space(double height) {
    if (!atTop()) y_ = std::min(y_ + height, kBodyHeight);
  }

  // The lines of a layout with its top left corner at x, y on this page, under one tag.
  void place(const Layout& layout, const std::string& tag, double x, double y) {
    begin(tag);
    for (const LineBox& line : linesOf(layout.get())) draw(lineAt(layout, line, x, y + line.top));
    end();
  }

  // The lines of a layout at the left edge, under one tag, going on to the next page where
  // the page is full.
  void flow(const Layout& layout, const std::string& tag) {
    begin(tag);
    for (const LineBox& line : linesOf(layout.get())) {
      need(line.bottom - line.top);
      draw(lineAt(layout, line, left_, kTop + y_));
      y_ += line.bottom - line.top;
    }
    end();
  }

 private:
  double left_;
  double y_ = 0;
  std::vector<std::vector<Draw>> pages_;
  std::vector<std::string> open_;
};

class PageSetter {
 public:
  PageSetter(cairo_t* measure, double lineWidth, Pages& pages) : cr_(measure), width_(lineWidth), pages_(pages) {}

  void title(const Report& r) {
    const double topSpace = 24, titleGap = 18, namesGap = 10, dateGap = 36;
    pages_.advance(topSpace);
    pages_.flow(layoutOf(cr_, r.title, kGothic, 28, width_, PANGO_ALIGN_CENTER), "H1");
    pages_.advance(titleGap);
    pages_.flow(layoutOf(cr_, r.pairNames, kGothic, 16, width_, PANGO_ALIGN_CENTER), "P");
    pages_.advance(namesGap);
    pages_.flow(layoutOf(cr_, r.footer, kBodyFace, 11, width_, PANGO_ALIGN_CENTER), "P");
    pages_.advance(dateGap);
  }

  void section(const Section& section, bool newPage) {
    if (newPage) pages_.newPage();
    outline_.push_back({section.heading, pages_.pageNumber(), kTop + pages_.y()});
    pages_.flow(layoutOf(cr_, section.heading, kGothic, 16, width_), "H2");
    pages_.advance(10);
    for (const Block& b : section.blocks) std::visit([this](const auto& part) { set(part); }, b);
  }

  const std::vector<OutlineEntry>& outline() const { return outline_; }

 private:
  void set(const Subheading& s) {
    pages_.space(10);
    pages_.flow(layoutOf(cr_, s.text, kGothic, 12, width_), "H3");
    pages_.advance(4);
  }

  // Justified, a line and a half apart, indented by one character as a paragraph of a book.
  void set(const Paragraph& p) {
    Layout layout = layoutOf(cr_, p.text, kBodyFace, kBodyPoints, width_);
    pango_layout_set_line_spacing(layout.get(), 1.5);
    pango_layout_set_indent(layout.get(), static_cast<int>(kBodyPoints * PANGO_SCALE));
    spaceAfterPunctuation(layout.get(), width_);
    pango_layout_set_justify(layout.get(), true);
    pages_.flow(layout, "P");
    pages_.advance(6);
  }

  // Lines of cell borders, shaded headings, the first column naming the rows; numbers to
  // the right. A row goes whole to the next page when it does not fit.
  void set(const Table& t) {
    const std::size_t columns = t.columnHeadings.size();
    const double nameShare = columns > 2 ? 0.22 : 0.30;
    std::vector<double> widths{width_ * nameShare};
    for (std::size_t c = 1; c < columns; ++c) widths.push_back(width_ * (1 - nameShare) / double(columns - 1));

    pages_.begin("Table");
    setRow(t.columnHeadings, widths, true);
    for (const auto& row : t.rows) setRow(row, widths, false);
    pages_.end();
    pages_.advance(8);
  }

  static bool isNumber(const std::string& text) {
    std::string_view digits = text;
    if (digits.starts_with("−")) digits.remove_prefix(std::string_view("−").size());
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

  void setRow(const std::vector<std::string>& texts, const std::vector<double>& widths, bool headingRow) {
    std::vector<Layout> cells;
    double height = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const std::string text = c < texts.size() ? texts[c] : std::string();
      const bool heading = headingRow || c == 0;
      const PangoAlignment alignment = !heading && isNumber(text) ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
      cells.push_back(
          layoutOf(cr_, text, heading ? kGothic : kBodyFace, kBodyPoints, widths[c] - 2 * kCellPadding, alignment));
      height = std::max(height, heightOf(cells.back().get()) + 2 * kCellPadding);
    }
    pages_.need(height);
    const double top = kTop + pages_.y();
    double x = pages_.left();
    pages_.begin("TR");
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const double w = widths[c];
      pages_.draw([x, top, w, height, shaded = headingRow](cairo_t* cr) {
        cairo_rectangle(cr, x, top, w, height);
        if (shaded) {
          cairo_set_source_rgb(cr, kHeadingShade, kHeadingShade, kHeadingShade);
          cairo_fill_preserve(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, kBorder);
        cairo_stroke(cr);
      });
      pages_.place(cells[c], headingRow ? "TH" : "TD", x + kCellPadding, top + kCellPadding);
      x += w;
    }
    pages_.end();
    pages_.advance(height);
  }

  // Each face centred in its half, its caption and liking sentence under it.
  void set(const FacePair& faces) {
    const double half = width_ / 2, gap = 4;
    std::vector<std::pair<Layout, Layout>> texts;
    double height = 0;
    for (const Face* face : {&faces.left, &faces.right}) {
      Layout caption = layoutOf(cr_, face->caption, kGothic, kBodyPoints, half - 2 * kCellPadding, PANGO_ALIGN_CENTER);
      Layout liking =
          layoutOf(cr_, face->likingText, kBodyFace, kBodyPoints, half - 2 * kCellPadding, PANGO_ALIGN_CENTER);
      height = std::max(height, kPictureSize + 2 * gap + heightOf(caption.get()) + heightOf(liking.get()));
      texts.emplace_back(caption, liking);
    }
    pages_.need(height);
    const double top = kTop + pages_.y();
    int column = 0;
    for (const Face* face : {&faces.left, &faces.right}) {
      const double x = pages_.left() + column * half;
      const auto& [caption, liking] = texts[static_cast<std::size_t>(column++)];
      pages_.begin("Figure");
      pages_.draw(pictureAt(face->pictureKey, x + (half - kPictureSize) / 2, top));
      pages_.end();
      double y = top + kPictureSize + gap;
      for (const Layout& text : {caption, liking}) {
        pages_.place(text, "P", x + kCellPadding, y);
        y += heightOf(text.get()) + gap;
      }
    }
    pages_.advance(height + 10);
  }

  // A face picture, its shapes drawn as shapes.
  static Draw pictureAt(const std::string& key, double x, double y) {
    QFile file(facePicturePath(key));
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return [svg, x, y](cairo_t* cr) {
      if (svg.isEmpty()) return;
      GError* error = nullptr;
      RsvgHandle* handle =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.constData()), gsize(svg.size()), &error);
      if (!handle) {
        g_clear_error(&error);
        return;
      }
      const RsvgRectangle place{x, y, kPictureSize, kPictureSize};
      rsvg_handle_render_document(handle, cr, &place, &error);
      g_clear_error(&error);
      g_object_unref(handle);
    };
  }

  cairo_t* cr_;
  double width_;
  Pages& pages_;
  std::vector<OutlineEntry> outline_;
};

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The reading's date at the left and "n / N" at the right under the body.
void drawFooter(cairo_t* cr, double left, double width, const std::string& date, const std::string& page) {
  for (const auto& [text, alignment] : {std::pair{date, PANGO_ALIGN_LEFT}, std::pair{page, PANGO_ALIGN_RIGHT}}) {
    Layout layout = layoutOf(cr, text, kBodyFace, kFooterPoints, width, alignment);
    const LineBox line = linesOf(layout.get()).front();
    lineAt(layout, line, left, kPageHeight - kFooterBaseline - line.baseline + line.top)(cr);
  }
}

}  // namespace

std::string reportPages(const Report& report, const PdfInformation& information) {
  std::string pdf;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendTo, &pdf, kPageWidth, kPageHeight);
  cairo_t* cr = cairo_create(surface);

  // The text line holds a whole number of characters of the body size, so that a full line
  // is set solid, not letter-spaced; the side margins take what is left over.
  PangoRectangle character;
  pango_layout_get_extents(layoutOf(cr, "あ", kBodyFace, kBodyPoints).get(), nullptr, &character);
  const double advance = double(character.width) / PANGO_SCALE;
  const double lineWidth = std::floor((kPageWidth - 2 * kLeastSide) / advance) * advance + 0.01;
  const double left = (kPageWidth - lineWidth) / 2;

  Pages pages(left);
  PageSetter setter(cr, lineWidth, pages);
  setter.title(report);
  bool first = true;
  for (const Section& section : report.sections) {
    setter.section(section, !first);
    first = false;
  }

  const int count = static_cast<int>(pages.pages().size());
  int number = 0;
  for (const std::vector<Draw>& page : pages.pages()) {
    ++number;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Draw& draw : page) draw(cr);
    drawFooter(cr, left, lineWidth, report.footer, pageLabel(number, count));
    cairo_show_page(cr);
  }
  for (const OutlineEntry& entry : setter.outline()) {
    const std::string link =
        "page=" + std::to_string(entry.page) + " pos=[" + std::to_string(left) + " " + std::to_string(entry.y) + "]";
    cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, entry.title.c_str(), link.c_str(),
                                  cairo_pdf_outline_flags_t(0));
  }
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, report.documentTitle.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, information.author.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, information.creator.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, information.creationDate.c_str());
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written ? pdf : std::string();
}

}  // namespace tavi::report
