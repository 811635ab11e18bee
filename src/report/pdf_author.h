#pragma once
// Qt's PDF writer puts a title and a creator into a PDF's document information, but no
// author. The author is added by writing the creator first as a stand-in of the right
// length and then rewriting those bytes, so that no offset in the file changes.
#include <QByteArray>
#include <QString>

namespace tavi::report {

// The creator to give the PDF writer: `creator` padded with blanks so that its entry has
// room for the author too.
QString creatorWithRoomForAuthor(const QString& creator, const QString& author);

// Rewrites the creator entry the writer made of creatorWithRoomForAuthor(creator, author)
// into an author and a creator entry of the same length. False, with the PDF unchanged,
// when that entry is not found exactly once.
bool addAuthor(QByteArray& pdf, const QString& creator, const QString& author);

}  // namespace tavi::report
