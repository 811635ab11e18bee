// The command table of tavi-cli: the usage texts it gives, the help it is checked against,
// and the dispatch of every command and store subcommand it holds, run in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "cli/command_listing.h"
#include "cli/command_table.h"
#include "cli/tool_commands.h"
#include "cli/usage_text.h"
#include "program_folder.h"
#include "resources/texts/command_line_texts.h"

namespace tavi::cli {
namespace {

// What one in-process run of the tool leaves behind: its exit status and both output streams.
struct ToolRun {
  int status;
  std::string out, err;
};

// An environment in which no variable is set, so the tool chooses its English texts, as the
// "Usage:" check on --help expects.
const Environment kEnglish = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };

// Runs the tool on the words with an empty standard input and captures standard output and
// standard error separately.
ToolRun runWords(std::vector<std::string> words) {
  std::istringstream in;
  std::ostringstream out, err;
  const int status = runTool(std::move(words), {in, out, err, kEnglish});
  return {status, out.str(), err.str()};
}

// Both help texts are fixed strings, and each must begin with the usage lines generated from the
// table, so a changed row without a matching help text fails here.
TEST(CommandTable, TheHelpInEitherLanguageBeginsWithTheTablesUsageLines) {
  EXPECT_TRUE(texts::kToolHelpEn.starts_with("Usage:\n" + toolUsageLines() + "\n")) << toolUsageLines();
  EXPECT_TRUE(texts::kToolHelpJa.starts_with("使い方:\n" + toolUsageLines() + "\n")) << toolUsageLines();
}

TEST(CommandTable, TheUsageOfACommandAndOfTheStoreAreLaidOutFromTheirRows) {
  EXPECT_EQ(commandUsage("chart"),
            "usage: tavi-cli chart --year Y --month M --day D [--hour H --minute MI] [--program-folder DIR]\n");
  EXPECT_EQ(commandUsage("report"), "usage: tavi-cli report --pdf FILE [--program-folder DIR] < input.json\n");
  // A name that is not in the table throws logic_error rather than giving an empty usage.
  EXPECT_THROW(commandUsage("charts"), std::logic_error);
  EXPECT_EQ(
      storeUsage(),
      "usage: tavi-cli store init [--store FILE|URL] [--program-folder DIR]\n"
      "       tavi-cli store list INITIAL [--json] [--store FILE|URL] [--program-folder DIR]\n"
      "       tavi-cli store find TEXT [--json] [--store FILE|URL] [--program-folder DIR]\n"
      "       tavi-cli store add INITIAL [--store FILE|URL] [--program-folder DIR]\n"
      "                                                           (the person as JSON on standard input)\n"
      "       tavi-cli store update INITIAL NUM [--initial NEW] [--surname SURNAME] [--store FILE|URL] "
      "[--program-folder DIR]\n"
      "                                                           (the person as JSON on standard input)\n"
      "       tavi-cli store delete INITIAL NUM [--surname SURNAME] [--store FILE|URL] [--program-folder DIR]\n"
      "       tavi-cli store backup FILE | restore FILE [--store FILE|URL] [--program-folder DIR]\n"
      "       tavi-cli store export FILE [INITIAL] [--sjis] | import FILE [--store FILE|URL] [--program-folder DIR]\n"
      "       tavi-cli store copy [--from FILE|URL] --to FILE|URL [--store FILE|URL] [--program-folder DIR]\n");
}

TEST(CommandTable, AWordThatIsNoCommandOrExtraWordsGiveTheUsage) {
  struct Case {
    std::vector<std::string> words;
    std::string err;
  };
  test::ProgramFolder program;
  program.addEmptyStore();
  const std::string usage = "usage:\n" + toolUsageLines();
  // An empty word list, an unknown command, a known command with an extra word, and a chart
  // missing its month and day each give kUsageError. The usage goes to err and nothing to out.
  // Unknown or extra words give the whole tool's usage, while a command missing options gives only
  // its own.
  const Case cases[] = {
      {{}, usage},
      {{"readings"}, usage},
      {{"reading", "now", "--program-folder", program.str()}, usage},
      {{"chart", "--year", "1962", "--program-folder", program.str()}, commandUsage("chart")},
  };
  for (const Case& c : cases) {
    ToolRun run = runWords(c.words);
    EXPECT_EQ(run.status, kUsageError) << ::testing::PrintToString(c.words);
    EXPECT_EQ(run.err, c.err) << ::testing::PrintToString(c.words);
    EXPECT_EQ(run.out, "");
  }
  // A command's --help is its own usage.
  for (const ToolCommand& command : toolCommands()) {
    // --help succeeds with kSuccess and writes to out, unlike the usage errors above, which write
    // to err.
    ToolRun help = runWords({std::string(command.name), "--help"});
    EXPECT_EQ(help.status, kSuccess) << command.name;
    EXPECT_EQ(help.out, usageOfCommand(command.name));
    EXPECT_TRUE(help.out.starts_with("usage: tavi-cli " + std::string(command.name) + " ")) << help.out;
  }
  // The store takes -h as well as --help, and --version is answered even after the store word.
  EXPECT_EQ(runWords({"store", "-h"}).out, storeUsage());
  EXPECT_EQ(runWords({"--help"}).out.substr(0, 6), "Usage:");
  ToolRun version = runWords({"store", "--version"});
  EXPECT_EQ(version.status, kSuccess);
  EXPECT_TRUE(version.out.starts_with("tavi-cli ")) << version.out;
}

// Every subcommand of the table is reached by its name, takes as many operands as its row
// names, and refuses the options of the others.
TEST(CommandTable, EachStoreSubcommandTakesItsOperandsAndOptionsOnly) {
  test::ProgramFolder program;
  program.addEmptyStore();
  const ToolCommand& store = *findToolCommand("store");
  // The options of every store subcommand are gathered into one set, so each subcommand can be
  // tried with the options it lacks.
  std::set<std::string_view> storeOptions;
  for (const StoreSubcommand& subcommand : store.subcommands)
    std::ranges::copy(optionsIn(subcommand.options), std::inserter(storeOptions, storeOptions.end()));
  // Wraps each word list as `store ... --program-folder DIR`, so every run sees the folder with
  // its empty store.
  auto run = [&](std::vector<std::string> words) {
    words.insert(words.begin(), "store");
    words.insert(words.end(), {"--program-folder", program.str()});
    return runWords(std::move(words));
  };
  for (const StoreSubcommand& subcommand : store.subcommands) {
    const std::string name(subcommand.name);
    const OperandCount count = operandCount(subcommand);
    // One above the most operands is always tried. One below the least is tried only when least is
    // above zero, since zero minus one would wrap around in size_t. For example, least 1 and most
    // 2 tries 3 and 0 operands.
    std::vector<std::size_t> wrongCounts{count.most + 1};
    if (count.least > 0) wrongCounts.push_back(count.least - 1);
    for (std::size_t operands : wrongCounts) {
      std::vector<std::string> words{name};
      // The name is followed by that many operands, each the word KA. Two operands for add become
      // {"add", "KA", "KA"}.
      words.resize(operands + 1, "KA");
      ToolRun wrong = run(words);
      EXPECT_EQ(wrong.status, kUsageError) << name << " " << operands;
      EXPECT_TRUE(wrong.err.starts_with("tavi-cli store: wrong number of operands for " + name + "\n")) << wrong.err;
    }
    for (std::string_view option : storeOptions) {
      if (takesOption(subcommand, option)) continue;
      // The option is given a value X, so the refusal comes from the option not belonging to the
      // subcommand, not from a missing value.
      ToolRun other = run({name, std::string(option), "X"});
      EXPECT_EQ(other.status, kUsageError) << name << " " << option;
      EXPECT_TRUE(other.err.starts_with("tavi-cli store: " + std::string(option) + " does not belong to " + name))
          << other.err;
    }
  }
  // After all the refusals, init with no operands still succeeds on the same folder.
  EXPECT_EQ(run({"init"}).status, kSuccess);
}

TEST(CommandTable, TheListingNamesEachCommandWithItsOperandsAndOptions) {
  std::ostringstream listing;
  // Each listing line is a command name, then its operand names, then its options. The test looks
  // for each expected line as a substring anywhere in the listing.
  writeCommandListing(listing);
  for (const char* line : {"reading --jsonl --program-folder\n", "store init --store --program-folder\n",
                           "store export FILE INITIAL --sjis --store --program-folder\n",
                           "chart --year --month --day --hour --minute --program-folder\n"})
    EXPECT_NE(listing.str().find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace tavi::cli
