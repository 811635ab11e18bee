#pragma once
// What cairo's PDF writer leaves out of a document's catalog: the language of its text
// (/Lang), and the mark that its structure tags are meant to be read (/MarkInfo, without
// which readers treat a tagged file as untagged). Added as an incremental update, the way
// PDF lets a file be amended: the catalog written again with them, a cross-reference
// section for it and a trailer pointing back to the one before. Nothing before changes.
#include <string>
#include <string_view>

namespace tavi::report {

// Appends the update to the PDF; false, with the PDF unchanged, when its trailer or
// catalog is not found as cairo writes them.
bool completeCatalog(std::string& pdf, std::string_view language);

}  // namespace tavi::report
