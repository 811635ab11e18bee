/*
 * Saves a window's placement as five scrambled string values under a per-form key, and restores it
 * with clamping. The file also covers the helpers underneath: the reversible ScrambleText pair,
 * the cut of a read value to the registry's length, and the twip-to-pixel conversion. Placements
 * go into a MapPlacementStore, whose written list and map of values the assertions inspect by full
 * key path.
 */
#include "core/settings/window_placement.h"

#include <gtest/gtest.h>

#include <string>

#include "core/platform/twips.h"
#include "map_placement_store.h"

namespace tavi {
namespace {

using MapStore = test::MapPlacementStore;

// With the same number, position and key word, UnscrambleText must return the scrambled text
// exactly, for empty, signed and double-width texts alike. For every listed text and position, the
// scrambled form differs from the input.
TEST(ScrambleText, RoundTripsAndHidesTheText) {
  for (std::string text : {"", "0", "12255", "-3210", "山田12", "ｱｲｳ"}) {
    for (int position : {1, 2, 4}) {
      auto scrambled = ScrambleText(text, 3, position, "Key");
      ASSERT_TRUE(scrambled) << text;
      EXPECT_NE(*scrambled, text);
      auto plain = UnscrambleText(*scrambled, 3, position, "Key");
      ASSERT_TRUE(plain) << text;
      EXPECT_EQ(*plain, text) << position;
    }
  }
}

// Even for an empty text, the result has the key word's length, here 2 for "AA", and it is not the
// key word itself.
TEST(ScrambleText, EmptyTextIsTheShiftedKeyWord) {
  auto scrambled = ScrambleText("", 1, 2, "AA");
  ASSERT_TRUE(scrambled);
  EXPECT_EQ(scrambled->size(), 2u);
  EXPECT_NE(*scrambled, "AA");
}

// Codes that would fall outside the code page make UnscrambleText return an empty optional instead
// of text.
TEST(ScrambleText, RefusesCodesThatLeaveTheCodePage) { EXPECT_FALSE(UnscrambleText("\x01\x02", 4, 2, "Lum")); }

// The value ends at its first NUL, and a value longer than 255 bytes reads as empty. The limit
// counts bytes, so the same character fits after 253 blanks but not after 254.
TEST(RegistryStringValue, EndsAtNulAndFitsTheBuffer) {
  EXPECT_EQ(registryStringValue(std::string("12\0ab", 5)), "12");
  EXPECT_EQ(registryStringValue(std::string(255, '1')), std::string(255, '1'));
  EXPECT_EQ(registryStringValue(std::string(256, '1')), "");
  EXPECT_EQ(registryStringValue(std::string(253, ' ') + "山"), std::string(253, ' ') + "山");  // 255 bytes
  EXPECT_EQ(registryStringValue(std::string(254, ' ') + "山"), "");                            // 256 bytes
}

// The names are written in the order Ws, St, Sl, Sh, Sw, under the MOVE key of the form. The St
// value does not hold the plain 1200, and a form that was never saved restores as nullopt.
TEST(WindowPlacement, SavesFiveScrambledValuesUnderTheWindowsKey) {
  MapStore store;
  SaveWindowPlacement(store, "Form1", {1200, 300, 6255, 10170});
  EXPECT_EQ(store.written, (std::vector<std::string>{"Ws", "St", "Sl", "Sh", "Sw"}));
  EXPECT_EQ(placementKeyPath("Form1"), "「ルミナート」\\Form1\\MOVE");
  EXPECT_NE(store.values.at("「ルミナート」\\Form1\\MOVE\\St"), "1200");
  EXPECT_FALSE(store.values.at("「ルミナート」\\Form1\\MOVE\\Ws").empty());
  EXPECT_EQ(RestoreWindowPlacement(store, "Form1"), (WindowPlacement{1200, 300, 6255, 10170}));
  EXPECT_EQ(RestoreWindowPlacement(store, "Form2"), std::nullopt);
}

// In these cases, negative first and second values become 0. A negative third value becomes 1000,
// while 0 stays 0. A fourth value below 1000 becomes 0, while 1000 is kept.
TEST(WindowPlacement, ClampsOnRestore) {
  struct Case {
    WindowPlacement saved, restored;
  };
  for (const Case& c : {
           Case{{-150, -30, 6255, 10170}, {0, 0, 6255, 10170}},
           Case{{10, 20, -1, 500}, {10, 20, 1000, 0}},
           Case{{10, 20, 0, 999}, {10, 20, 0, 0}},
           Case{{10, 20, 0, 1000}, {10, 20, 0, 1000}},
       }) {
    MapStore store;
    SaveWindowPlacement(store, "Form17", c.saved);
    EXPECT_EQ(RestoreWindowPlacement(store, "Form17"), c.restored);
  }
}

TEST(WindowPlacement, MissingAndUnreadableValues) {
  MapStore onlyMarker;
  SaveWindowPlacement(onlyMarker, "Form15", {1, 2, 3, 4000});
  for (const char* name : {"St", "Sl", "Sh", "Sw"})
    onlyMarker.values.erase(MapStore::path(placementKeyPath("Form15"), name));
  // With only the Ws value left, restore still gives a placement, namely position 0, 0 and the
  // size 5000 by 7000, rather than nullopt.
  EXPECT_EQ(RestoreWindowPlacement(onlyMarker, "Form15"), (WindowPlacement{0, 0, 5000, 7000}));

  MapStore garbled;
  SaveWindowPlacement(garbled, "Form15", {100, 200, 3000, 4000});
  garbled.values["「ルミナート」\\Form15\\MOVE\\St"] = "\x01";  // does not unscramble
  garbled.values["「ルミナート」\\Form15\\MOVE\\Sl"] = "xyzw";  // unscrambles to no number
  // A value that fails to unscramble, or that unscrambles to no number, reads as 0, while the
  // untouched values keep their saved 3000 and 4000.
  EXPECT_EQ(RestoreWindowPlacement(garbled, "Form15"), (WindowPlacement{0, 0, 3000, 4000}));
}

// Division by 15 rounds to the nearest pixel: 7 twips give 0, 8 give 1, and 10170 give 678, which
// converts back to 10170.
TEST(Twips, FifteenPerPixel) {
  EXPECT_EQ(twipsToPixels(10170), 678);
  EXPECT_EQ(twipsToPixels(7), 0);
  EXPECT_EQ(twipsToPixels(8), 1);
  EXPECT_EQ(pixelsToTwips(678), 10170);
}

}  // namespace
}  // namespace tavi
