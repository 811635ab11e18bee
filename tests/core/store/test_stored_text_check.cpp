#include "core/store/stored_text_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/store/dbase.h"
#include "core/store/store_error.h"
#include "program_folder.h"
#include "store_fixture.h"

namespace tavi {
namespace {

// Every append goes through the check: a text with a control character anywhere in the
// row is refused with its column named, and nothing is stored.
TEST(StoredTextCheck, AppendRefusesARowWithAControlCharacterAndStoresNothing) {
  test::ProgramFolder program;
  DBase store;
  store.openFile(program.addEmptyStore());
  struct Case {
    std::string StoredPerson::*text;
    std::string value, column;
  } cases[] = {
      {&StoredPerson::A70AD, "山田\n", "「姓」"},
      {&StoredPerson::A75D, "花\t子", "「名」"},
      {&StoredPerson::AS74D, "東京\u2028都", "「出身」"},
      {&StoredPerson::A2GD, "C\x7f", "「Yoc」"},
  };
  for (const Case& c : cases) {
    StoredPerson person = test::samplePerson(1);
    person.*c.text = c.value;
    try {
      store.appendRecord("KA", person);
      ADD_FAILURE() << c.value << " was stored";
    } catch (const StoreError& e) {
      EXPECT_EQ(e.kind(), StoreError::Kind::TextRefused);
      EXPECT_EQ(std::string(e.what()).find(c.column), 0u) << e.what();
    }
  }
  EXPECT_TRUE(store.DataListSet("KA").empty());

  StoredPerson fine = test::samplePerson(2);
  fine.AS74D = "埼玉県　　 ";
  EXPECT_NO_THROW(refuseControlCharacters(fine));
  EXPECT_EQ(store.appendRecord("KA", fine), 1);
}

}  // namespace
}  // namespace tavi
