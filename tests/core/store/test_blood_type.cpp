/*
 * Checks the two-way mapping between the BloodType codes and the texts O, A, AB and B. It also
 * checks that BloodTypeText and BloodTypeCode leave their output argument as it was for any code
 * or text outside that mapping, with case and blanks compared exactly.
 */
#include "core/store/blood_type.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(BloodType, CodesAndTextsBothWays) {
  const std::pair<BloodType, const char*> table[] = {{kBloodO, "O"}, {kBloodA, "A"}, {kBloodAB, "AB"}, {kBloodB, "B"}};
  for (auto [code, text] : table) {
    std::string written = "x";
    BloodTypeText(code, written);
    EXPECT_EQ(written, text);
    BloodType read{};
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
    BloodType code{7};
    BloodTypeCode(code, text);
    EXPECT_EQ(code, BloodType{7}) << text;
  }
}

}  // namespace
}  // namespace tavi
