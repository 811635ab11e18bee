#pragma once
// The 鑑定書: which parts the report of a reading holds and every text in them, in
// reading order. A renderer only lays it out on pages.
#include <string>
#include <variant>
#include <vector>

#include "core/pair/reading.h"

namespace tavi::report {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

struct Subheading {
  std::string text;
};

struct Paragraph {
  std::string text;
};

// Headings over the columns, then rows whose first cell names the row.
struct Table {
  std::vector<std::string> columnHeadings;
  std::vector<std::vector<std::string>> rows;
};

// One side of the summary: its face picture with the texts under it.
struct Face {
  std::string pictureKey;  // a key of the face pictures ("rigaLough", ...)
  std::string caption;     // may hold a line break
  std::string likingText;
};

// Person 1's side on the left, person 2's on the right.
struct FacePair {
  Face left;
  Face right;
};

using Block = std::variant<Subheading, Paragraph, Table, FacePair>;

struct Section {
  std::string heading;
  std::vector<Block> blocks;
};

struct Report {
  std::string title;              // "鑑定書"
  std::string pairNames;          // "山田太郎・鈴木花子"
  std::string footer;             // the reading's date, under every page beside its number
  std::string documentTitle;      // the title a PDF carries in its metadata
  std::vector<Section> sections;  // entry data, summary, detailed table, texts, compatibility
};

// The report of a reading. Names appear without their padding blanks, in the texts too.
Report buildReport(const Reading& reading, CalendarDate readingDate);

// "鑑定書 山田太郎・鈴木花子 2026-12-13.pdf", without characters a file name cannot hold.
std::string reportFileName(const Reading& reading, CalendarDate readingDate);

// "2 / 5" for the second of five pages.
std::string pageLabel(int page, int pageCount);

}  // namespace tavi::report
