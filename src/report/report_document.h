#pragma once
// The report typeset as a paged text document: headings in IPA Gothic, the body in IPA
// Mincho, the tables as tables (their heading row repeated on each page), the faces as
// pictures; each part after the entry data begins a page. Lines break the Japanese way
// (no line begins with 、。」), and words longer than a line break anywhere, so no text is cut.
// Paragraphs begin with a one-character indent; numbers in tables stand to the right.
#include <QFont>
#include <QSizeF>
#include <memory>

class QPaintDevice;
class QTextDocument;

namespace tavi::report {

struct Report;

// The face and size of the body text.
QFont reportBodyFont();

// Laid out for `device` (its resolution gives the sizes) on pages of `pageSize` in its units.
std::unique_ptr<QTextDocument> reportDocument(const Report& report, QPaintDevice& device, QSizeF pageSize);

}  // namespace tavi::report
