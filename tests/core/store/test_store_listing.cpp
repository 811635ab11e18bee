#include "core/store/store_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavi;

namespace {

// The texts of a record: cell i holds lengths[i] bytes (1 beyond them), a letter naming
// the cell and then `fill`, so that a cell read from the wrong place shows.
std::array<std::string, kStoreColumnCount> recordTexts(const std::vector<std::size_t>& lengths, char fill) {
  std::array<std::string, kStoreColumnCount> texts;
  for (std::size_t i = 0; i < kStoreColumnCount; ++i) {
    std::size_t length = i < lengths.size() ? lengths[i] : 1;
    if (length > 0) texts[i] = static_cast<char>('A' + i) + std::string(length - 1, fill);
  }
  return texts;
}

ListedRecord viewsOf(const std::array<std::string, kStoreColumnCount>& texts) {
  ListedRecord views;
  for (std::size_t i = 0; i < texts.size(); ++i) views[i] = texts[i];
  return views;
}

}  // namespace

// Records up to 255 bytes keep their cell ends in one byte each, longer ones apart: every
// cell reads back whichever way its record is kept, also with the two kinds mixed.
TEST(StoredList, EveryCellReadsBackHoweverLongItsRecord) {
  const std::vector<std::vector<std::size_t>> shapes = {
      {20, 20, 4, 0, 0, 2},             // short, with empty cells
      {200, 26, 0},                     // exactly 255 bytes, with 29 cells of one byte after
      {201, 26, 0},                     // 256 bytes: the shortest long record
      {0, 0, 0},                        // three empty cells first
      {70000, 3},                       // a cell longer than two bytes can count
      std::vector<std::size_t>(32, 9),  // 288 bytes of short cells
      {1, 2, 3},
  };
  std::vector<std::array<std::string, kStoreColumnCount>> records;
  StoredList list;
  for (std::size_t r = 0; r < shapes.size(); ++r) {
    records.push_back(recordTexts(shapes[r], static_cast<char>('a' + r)));
    list.add(viewsOf(records.back()), {static_cast<int64_t>(r) + 10, r * 7});
  }
  ASSERT_EQ(list.size(), records.size());
  for (std::size_t r = 0; r < records.size(); ++r) {
    EXPECT_EQ(list.identity(r), (RecordIdentity{static_cast<int64_t>(r) + 10, r * 7}));
    const ListedRecord read = list[r];
    for (std::size_t c = 0; c < kStoreColumnCount; ++c) {
      EXPECT_EQ(list.cell(r, c), records[r][c]) << "record " << r << ", column " << c;
      EXPECT_EQ(read[c], records[r][c]) << "record " << r << ", column " << c;
    }
  }
}
