#pragma once
// The report set on A4 pages with Pango and drawn by cairo into a tagged PDF: headings in IPA
// Gothic, the body in IPA Mincho on a line of whole characters, paragraphs indented by one
// character, tables with their heading row on every page they run over, the faces as vector
// pictures; each part after the entry data begins a page; under every page the reading's
// date and "n / N". Every text is drawn once, in reading order, inside the structure a
// screen reader reads (H1, H2, H3, P, Table, Figure); the sections are the outline.
#include <string>

namespace tavi::report {

struct Report;

// The face and size of the body text, for whoever draws it elsewhere.
inline constexpr const char* kBodyFace = "IPAMincho";
inline constexpr double kBodyPoints = 10.5;

// What a PDF's document information holds besides the report's title.
struct PdfInformation {
  std::string author;
  std::string creator;
  std::string creationDate;  // ISO 8601, "2026-12-14T11:40:00"
};

// The report as the bytes of a PDF file (its language not yet stated: see pdf_language.h).
std::string reportPages(const Report& report, const PdfInformation& information);

}  // namespace tavi::report
