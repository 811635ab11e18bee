#include "core/platform/cp932.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(Cp932, ConvertsBothWays) {
  auto bytes = toCp932("埼玉県A");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes,
            "\x8d\xe9\x8b\xca\x8c\xa7"
            "A");
  EXPECT_EQ(fromCp932(*bytes), "埼玉県A");
  // CP932's own mappings: wave dash and full-width tilde round trip as typed on Windows.
  EXPECT_EQ(fromCp932(*toCp932("～")), "～");
}

TEST(Cp932, RefusesWhatItCannotHold) {
  EXPECT_FALSE(toCp932("😀"));
  EXPECT_FALSE(fromCp932("\x81"));  // a lead byte without its trail byte
}

TEST(Cp932, ByteLengthCountsFullWidthAsTwo) {
  EXPECT_EQ(cp932ByteLength(""), 0u);
  EXPECT_EQ(cp932ByteLength("abc"), 3u);
  EXPECT_EQ(cp932ByteLength("ｱｲｳ"), 3u);  // half-width katakana are single bytes
  EXPECT_EQ(cp932ByteLength("山田a"), 5u);
  EXPECT_EQ(cp932ByteLength("😀"), 2u);
}

TEST(Cp932, CutNeverSplitsACharacter) {
  std::string bytes = *toCp932("あいう");
  EXPECT_EQ(cutCp932Bytes(bytes, 4), bytes.substr(0, 4));
  EXPECT_EQ(cutCp932Bytes(bytes, 5), bytes.substr(0, 4));
  EXPECT_EQ(cutCp932Bytes("abc", 10), "abc");
}

TEST(Cp932, FirstCharacterCode) {
  EXPECT_EQ(cp932FirstCharCode(""), 0);
  EXPECT_EQ(cp932FirstCharCode("Aries"), 65);
  // "山" is 0x8E52 in CP932, a negative 16-bit value.
  EXPECT_EQ(cp932FirstCharCode("山羊座"), static_cast<int16_t>(0x8E52));
}

}  // namespace
}  // namespace tavi
