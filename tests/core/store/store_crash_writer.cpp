// Works on the store without end, for the crash test to kill: lists the table
// "KA" (renumbering it), then appends the next sample row to "KA" and "SA" as one
// pair or, every third step, deletes the first record of "KA". After each committed
// change it writes "A <id>" or "D <id>" on standard output.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/store/dbase.h"
#include "store_fixture.h"

namespace {

void report(char operation, int id) {
  std::string line = std::string(1, operation) + " " + std::to_string(id) + "\n";
  if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  tavi::DBase store;
  store.openFile(argv[1]);
  for (long step = 0;; ++step) {
    tavi::StoredList list = store.DataListSet("KA");
    if (step % 3 == 2 && list.size() >= 3) {
      int first = tavi::test::sampleId(list.cell(0, 0));
      if (store.DataRecordDelete("KA", 1) == tavi::DeleteOutcome::Deleted) report('D', first);
    } else {
      int next = list.empty() ? 1 : tavi::test::sampleId(list.cell(list.size() - 1, 0)) + 1;
      const std::vector<tavi::TableRow> pair = {{"KA", tavi::test::samplePerson(next)},
                                                {"SA", tavi::test::samplePerson(next)}};
      store.appendRecords(pair);
      report('A', next);
    }
  }
}
