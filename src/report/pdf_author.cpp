#include "report/pdf_author.h"

namespace tavi::report {
namespace {

// UTF-16, big-endian, after its byte order mark: the PDF's encoding of Unicode texts.
QByteArray utf16BigEndian(const QString& text) {
  QByteArray bytes("\xfe\xff");
  for (QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() >> 8));
    bytes.append(static_cast<char>(c.unicode() & 0xff));
  }
  return bytes;
}

// A text string as Qt's writer prints it: in parentheses, with "(", ")" and "\" escaped.
QByteArray literalString(const QString& text) {
  QByteArray literal("(");
  for (char byte : utf16BigEndian(text)) {
    if (byte == '(' || byte == ')' || byte == '\\') literal.append('\\');
    literal.append(byte);
  }
  return literal.append(')');
}

QByteArray hexString(const QString& text) { return '<' + utf16BigEndian(text).toHex() + '>'; }

QByteArray creatorEntry(const QString& creator) { return "/Creator " + literalString(creator); }

QByteArray authorAndCreatorEntries(const QString& creator, const QString& author) {
  return "/Author " + hexString(author) + "\n/Creator " + hexString(creator);
}

}  // namespace

QString creatorWithRoomForAuthor(const QString& creator, const QString& author) {
  // Each blank adds two bytes to the creator's entry.
  qsizetype missing = authorAndCreatorEntries(creator, author).size() - creatorEntry(creator).size();
  return creator + QString(std::max<qsizetype>(0, (missing + 1) / 2), QLatin1Char(' '));
}

bool addAuthor(QByteArray& pdf, const QString& creator, const QString& author) {
  const QByteArray standIn = creatorEntry(creatorWithRoomForAuthor(creator, author));
  const qsizetype at = pdf.indexOf(standIn);
  if (at < 0 || pdf.indexOf(standIn, at + 1) >= 0) return false;
  QByteArray entries = authorAndCreatorEntries(creator, author);
  entries.append(standIn.size() - entries.size(), ' ');  // blanks between entries are allowed
  pdf.replace(at, standIn.size(), entries);
  return true;
}

}  // namespace tavi::report
