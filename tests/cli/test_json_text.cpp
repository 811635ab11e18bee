// appendJsonString against nlohmann::json's own dump, which `tavi-cli store list --json`
// used to write and which the other commands still write.
#include "cli/json_text.h"

#include <gtest/gtest.h>

#include "cli/json.h"

namespace tavi::cli {
namespace {

std::string streamed(std::string_view text) {
  std::string out;
  appendJsonString(out, text);
  return out;
}

std::string dumped(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

TEST(JsonText, WritesWhatTheDumpWrites) {
  const std::string cases[] = {
      "",
      "山田                  ",
      "quote \" backslash \\ slash / tab \t newline \n return \r",
      std::string("\0\x01\x08\x0c\x1f\x7f", 6),
      "four bytes \xF0\x9F\x98\x80 and the last one \xF4\x8F\xBF\xBF",
      "\x8E\x52\x93\x63",  // 山田 in Shift-JIS
      "cut at the end \xE5\xB1",
      "cut in the middle \xE5\xB1 then ASCII",
      "overlong \xC0\xAF \xE0\x80\xAF \xF0\x8F\xBF\xBF",
      "surrogate \xED\xA0\x80 beyond \xF4\x90\x80\x80 \xF5\xFF",
  };
  for (const std::string& text : cases) EXPECT_EQ(streamed(text), dumped(text)) << ::testing::PrintToString(text);
}

// Only the second byte of a sequence has bounds of its own; the bytes after it
// follow one rule, which the suffixes try.
TEST(JsonText, EveryTwoBytesWithEachEndingWriteWhatTheDumpWrites) {
  for (const std::string suffix : {"", "\x80", "\xBF\xBF", "\x80Z", "\""}) {
    for (int first = 0; first < 256; ++first) {
      for (int second = 0; second < 256; ++second) {
        std::string text{static_cast<char>(first), static_cast<char>(second)};
        text += suffix;
        ASSERT_EQ(streamed(text), dumped(text)) << ::testing::PrintToString(text);
      }
    }
  }
}

}  // namespace
}  // namespace tavi::cli
