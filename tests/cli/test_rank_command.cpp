// `tavi-cli rank` run in-process over a store of persons drawn at random: every ranked value
// equals what `tavi-cli reading` of the same pair gives, with the same year data and answers;
// the order, --top, the persons left out and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "cli/json.h"
#include "cli/json_input.h"
#include "cli/rank_command.h"
#include "cli/reading_command.h"
#include "core/chart/year_data_folder.h"
#include "core/store/data_creation.h"
#include "core/store/dbase.h"
#include "program_folder.h"
#include "store_fixture.h"
#include "year_data_fixture.h"

namespace tavi::cli {
namespace {

// The exit status and the two streams of one rank run.
struct RankRun {
  int status;
  std::string out, err;
};

// The only years that get year files, and persons are drawn only from them, so every birth can be
// charted.
constexpr int kYears[] = {1962, 1969, 1975};
// The tables persons are spread over, taken in turn by id.
constexpr const char* kInitials[] = {"KA", "SA", "TA", "WO"};

class RankCommandTest : public ::testing::Test {
 protected:
  // Each test starts with an empty store opened and a whole year of data written for each of the
  // three years.
  RankCommandTest() {
    store.openFile(program.addEmptyStore());
    for (int year : kYears) test::writeYearFile(program.data(), year, test::wholeYear(year));
  }

  // Puts rank before the arguments and the folder after them, then takes the first word off again,
  // so runRankCommand sees only its own operands. LANG is set to ja_JP.UTF-8, and the tests below
  // expect Japanese headings and messages.
  RankRun rank(std::vector<std::string> args) {
    args.insert(args.begin(), "rank");
    args.insert(args.end(), {"--program-folder", program.str()});
    Arguments arguments(args);
    arguments.takeWord();
    std::istringstream in;
    std::ostringstream out, err;
    Environment env = [](std::string_view name) {
      return name == "LANG" ? std::optional<std::string>("ja_JP.UTF-8") : std::nullopt;
    };
    int status = runRankCommand(arguments, {in, out, err, env});
    return {status, out.str(), err.str()};
  }

  // A person as the tool's JSON gives it, with values drawn from `draw`.
  Json drawnPerson(std::mt19937& draw, int id) {
    // pick draws uniformly from lo to hi inclusive. Days stop at 28 so that every month has them.
    auto pick = [&draw](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(draw); };
    return {{"surname", "人" + std::to_string(id)},
            {"givenName", "名"},
            {"era", "西暦"},
            {"year", std::to_string(kYears[pick(0, 2)])},
            {"month", std::to_string(pick(1, 12))},
            {"day", std::to_string(pick(1, 28))},
            {"hour", std::to_string(pick(0, 23))},
            {"minute", std::to_string(pick(0, 59))},
            {"birthplace", "東京都"},
            {"sex", pick(1, 2)},
            {"bloodType", pick(1, 4)},
            {"eldestChild", pick(1, 2)},
            {"workSuccess", std::to_string(pick(1, 5))},
            {"looks", std::to_string(pick(1, 5))}};
  }

  // Stores the person under the initial; returns its row number.
  int32_t add(const Json& person, std::string_view initial) {
    // Passes the texts and options to registerPerson the way the entry window's fields hold them.
    // A person that is not stored fails the test, but its num is still returned.
    EntryTexts t{person["surname"], person["givenName"], person["year"],        person["month"],      person["day"],
                 person["hour"],    person["minute"],    person["workSuccess"], person["birthplace"], person["looks"]};
    EntryOptions o{"西暦", Sex{person["sex"].get<int16_t>()}, BloodType{person["bloodType"].get<int16_t>()},
                   EldestChild{person["eldestChild"].get<int16_t>()}};
    RegisterOutcome outcome = registerPerson(program.yearData(), store, t, o, initial);
    EXPECT_EQ(outcome.kind, RegisterOutcome::Kind::Stored);
    return outcome.num;
  }

  test::ProgramFolder program;
  DBase store;
};

TEST_F(RankCommandTest, EveryRankedValueIsTheReadingOfThatPair) {
  // A fixed seed keeps the drawn store and the chosen persons the same on every run.
  std::mt19937 draw(20261214);
  std::map<std::pair<std::string, int32_t>, Json> stored;
  for (int id = 0; id < 60; ++id) {
    Json person = drawnPerson(draw, id);
    // Ids cycle through the four initials, fifteen persons each. The map key pairs the initial
    // with the row number registerPerson gave.
    const std::string initial = kInitials[static_cast<std::size_t>(id) % std::size(kInitials)];
    stored[{initial, add(person, initial)}] = person;
  }

  for (int trial = 0; trial < 4; ++trial) {
    // Picks one of the 60 stored persons at random to rank against everyone else.
    auto it = std::next(stored.begin(), std::uniform_int_distribution<int>(0, 59)(draw));
    const auto& [where, person] = *it;
    const bool man = person["sex"] == 1;
    // The four trials cover each pair of answers: trial 0 neither, trial 1 the man only, trial 2
    // the woman only, trial 3 both.
    const bool experiencedMan = trial % 2 == 1, experiencedWoman = trial >= 2;
    RankRun run = rank({where.first, std::to_string(where.second), "--json", "--experienced1",
                        experiencedMan ? "Y" : "N", "--experienced2", experiencedWoman ? "y" : "n"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    std::istringstream lines(run.out);
    std::size_t ranked = 0;
    Json previous;
    for (std::string line; std::getline(lines, line); ++ranked) {
      // Each output line is one JSON row naming the other person by initial and row number, which
      // is looked up in the map to rebuild the pair.
      const Json row = *parseInput(line);
      const Json& other = stored.at({row["initial"], row["num"]});
      // Only persons of the other sex are ranked.
      ASSERT_NE(other["sex"], person["sex"]);
      // The reading always takes the man as person1. So the ranked person's own scores are
      // scores12 when that person is the man and scores21 otherwise, and the phrases are chosen
      // the same way.
      const Json input = {{"person1", man ? person : other},
                          {"person2", man ? other : person},
                          {"experienced1", experiencedMan ? "1" : "0"},
                          {"experienced2", experiencedWoman ? "1" : "0"}};
      const Json reading = runReading(input, program.yearData()).output;
      const char* ownScores = man ? "scores12" : "scores21";
      const char* otherScores = man ? "scores21" : "scores12";
      SCOPED_TRACE(line);
      EXPECT_EQ(row["compatTotal"], reading["compat"]["compatTotal"]);
      // The rank row names things differently from the reading: bondDistance is syuDistance, and
      // verdict followed by bond is the whole compatText.
      EXPECT_EQ(row["bondDistance"], reading["compat"]["syuDistance"]);
      EXPECT_EQ(row["verdict"].get<std::string>() + row["bond"].get<std::string>(), reading["compatText"]);
      EXPECT_EQ(row["liking"]["total"], reading[ownScores]["likingTotal"]);
      EXPECT_EQ(row["liking"]["personalityScore"], reading[ownScores]["personalityScore"]);
      EXPECT_EQ(row["liking"]["personality"], reading[man ? "phrases1" : "phrases2"]["personality"]);
      EXPECT_EQ(row["likedBy"]["total"], reading[otherScores]["likingTotal"]);
      EXPECT_EQ(row["likedBy"]["personality"], reading[man ? "phrases2" : "phrases1"]["personality"]);
      // The default order: compatibility first, then the lower liking.
      if (!previous.is_null()) {
        EXPECT_GE(previous["compatTotal"], row["compatTotal"]);
        if (previous["compatTotal"] == row["compatTotal"]) {
          // For equal compatibility, a row with likings 80 and 70 may come before one with 90 and
          // 60, since their lower values are 70 and 60.
          EXPECT_GE(std::min(previous["liking"]["total"], previous["likedBy"]["total"]),
                    std::min(row["liking"]["total"], row["likedBy"]["total"]));
        }
      }
      previous = row;
    }
    // Every stored person of the other sex must appear, since nobody in this store is damaged.
    const auto others = std::count_if(stored.begin(), stored.end(),
                                      [&](const auto& entry) { return entry.second["sex"] != person["sex"]; });
    EXPECT_EQ(ranked, static_cast<std::size_t>(others));
  }
}

TEST_F(RankCommandTest, TopHeadingAndThePersonsLeftOut) {
  std::mt19937 draw(7);
  Json man = drawnPerson(draw, 0);
  man["sex"] = 1;
  add(man, "KA");
  for (int id = 1; id <= 5; ++id) {
    Json woman = drawnPerson(draw, id);
    woman["sex"] = 2;
    add(woman, "SA");
  }
  // The raw updates damage the women in rows 2 and 3 of SA. The rank leaves both out and says so
  // on err.
  test::rawQuery(program.storePath(), "UPDATE \"SA\" SET A71AD = 'Q9' WHERE Num = 2");  // a damaged chart
  test::rawQuery(program.storePath(), "UPDATE \"SA\" SET AS1D = 7 WHERE Num = 3");      // a damaged sex

  // With --top 2 the output is the heading plus two rows, three newlines in all, while the count
  // of those left out still reports both damaged persons.
  RankRun run = rank({"KA", "1", "--top", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string heading;
  std::getline(lines, heading);
  EXPECT_TRUE(heading.starts_with("頭文字\t行番号\t氏名\t生年月日\t相性総合点")) << heading;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3);
  EXPECT_EQ(run.err, "データが壊れている 2 人を除きました。\n");
  const std::string all = rank({"KA", "1"}).out;
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1 + 3);  // the heading and the three women whole
}

TEST_F(RankCommandTest, RefusalsAndUsageErrors) {
  std::mt19937 draw(9);
  add(drawnPerson(draw, 0), "KA");
  // Damaging the only stored person, who is also the one asked for, makes the whole rank refuse
  // rather than leave someone out.
  test::rawQuery(program.storePath(), "UPDATE \"KA\" SET A78AD = '0'");
  RankRun damaged = rank({"KA", "1"});
  EXPECT_EQ(damaged.status, kRefused);
  EXPECT_NE(damaged.err.find("相性ランキングを作れません"), std::string::npos) << damaged.err;
  EXPECT_EQ(rank({"KA", "2"}).status, kRefused);  // nobody there
  EXPECT_EQ(rank({"XX", "1"}).status, kRefused);  // no such table
  // A missing number, row 0, --top 0, an answer other than Y or N, and an extra operand are all
  // usage errors, not refusals.
  for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
           {"KA"}, {"KA", "0"}, {"KA", "1", "--top", "0"}, {"KA", "1", "--experienced1", "yes"}, {"KA", "1", "extra"}})
    EXPECT_EQ(rank(wrong).status, kUsageError);
}

}  // namespace
}  // namespace tavi::cli
