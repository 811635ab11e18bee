/*
 * Checks writeWholeFile, which returns an empty optional on success and a WholeFileFailure
 * otherwise. Writing through a symbolic link changes the link's target and keeps the link. A
 * failed write leaves the old contents and no extra file in the folder, and a fifo, a folder or a
 * device is refused as NotAFile and left as it was.
 */
#include "core/platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_size_limit.h"
#include "temp_folder.h"

namespace tavi {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Only the named files, nothing left over from a write.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // Sorted because directory_iterator yields entries in no set order.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WholeFile, ReplacesTheFileAndKeepsALinkToIt) {
  test::TempFolder folder;
  const std::string target = folder.file("real.pdf"), link = folder.file("link.pdf");
  ASSERT_FALSE(writeWholeFile(target, "old"));
  fs::create_symlink(target, link);
  EXPECT_FALSE(writeWholeFile(link, "new contents"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contentsOf(target), "new contents");
  EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"link.pdf", "real.pdf"}));
}

TEST(WholeFile, AFullDiskLeavesTheOldFileAndNoTemporaryOne) {
  test::TempFolder folder;
  const std::string target = folder.file("report.pdf");
  ASSERT_FALSE(writeWholeFile(target, "the old report"));
  std::optional<WholeFileFailure> failure;
  {
    // The block ends the FileSizeLimit object's life right after the write, before the old file is
    // read back.
    test::FileSizeLimit full(64);
    failure = writeWholeFile(target, std::string(100'000, 'x'));
  }
  EXPECT_EQ(failure, WholeFileFailure::DiskFull);
  EXPECT_EQ(contentsOf(target), "the old report");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"report.pdf"});
  // The failure text must name the file's path.
  EXPECT_NE(wholeFileFailureText(*failure, target).find(target), std::string::npos);
}

TEST(WholeFile, WhatIsNoRegularFileIsNeverReplaced) {
  test::TempFolder folder;
  const std::string fifo = folder.file("fifo"), sub = folder.file("folder");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(sub);
  for (const std::string& path : {fifo, sub, std::string("/dev/null")}) {
    EXPECT_EQ(writeWholeFile(path, "x"), WholeFileFailure::NotAFile) << path;
    // isFileOrFree is false for each of these three paths.
    EXPECT_FALSE(isFileOrFree(path)) << path;
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(sub));
  // A path whose folder does not exist gives CannotWrite, not NotAFile.
  EXPECT_EQ(writeWholeFile(folder.file("no folder/x.pdf"), "x"), WholeFileFailure::CannotWrite);
}

}  // namespace
}  // namespace tavi
