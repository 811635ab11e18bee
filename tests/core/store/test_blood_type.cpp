#include "core/store/blood_type.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(BloodType, CodesAndTextsBothWays) {
  const std::pair<int16_t, const char*> table[] = {{1, "O"}, {2, "A"}, {3, "AB"}, {4, "B"}};
  for (auto [code, text] : table) {
    std::string written = "x";
    BloodTypeText(code, written);
    EXPECT_EQ(written, text);
    int16_t read = 0;
    BloodTypeCode(read, text);
    EXPECT_EQ(read, code);
  }
}

TEST(BloodType, OtherValuesLeaveTheArgumentUnchanged) {
  for (int16_t code : {0, 5, -1}) {
    std::string text = "kept";
    BloodTypeText(code, text);
    EXPECT_EQ(text, "kept") << code;
  }
  for (const char* text : {"ab", "o", "", "AB ", "0"}) {
    int16_t code = 7;
    BloodTypeCode(code, text);
    EXPECT_EQ(code, 7) << text;
  }
}

}  // namespace
}  // namespace tavi
