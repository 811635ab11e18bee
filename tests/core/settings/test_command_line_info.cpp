/*
 * Checks two things. japaneseMessages decides the message language from locale variables fetched
 * through an Environment lookup function. informationText returns the version line or the help
 * text when the arguments contain a recognised flag, and nullopt otherwise. Help is written in
 * Japanese or English according to the same decision.
 */
#include "core/settings/command_line_info.h"

#include <gtest/gtest.h>

#include <map>

namespace tavi {
namespace {

// Returns nullopt only for names absent from the map, so a variable set to "" differs from an
// unset one.
Environment environmentOf(std::map<std::string, std::string> values) {
  return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
    auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(JapaneseMessages, TheFirstSetLocaleVariableDecides) {
  struct Case {
    std::map<std::string, std::string> env;
    bool japanese;
  };
  // LC_ALL is checked first, then LC_MESSAGES, then LANG. Empty values are skipped, and the first
  // non-empty one decides. Japanese needs the language to be exactly "ja", so "jam_JM" is not
  // Japanese.
  const Case cases[] = {
      {{{"LANG", "ja_JP.UTF-8"}}, true},
      {{{"LANG", "ja"}}, true},
      {{{"LANG", "ja.UTF-8"}}, true},
      {{{"LC_MESSAGES", "ja_JP.eucJP"}, {"LANG", "C"}}, true},
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, true},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ja_JP.UTF-8"}}, true},
      {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, false},
      {{{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, false},
      {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, false},
      {{{"LANG", "jam_JM"}}, false},
      {{{"LANG", "en_US.UTF-8"}}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Lists the environment in the failure message to show which case failed.
    for (const auto& [name, value] : c.env) shown += name + "=" + value + " ";
    EXPECT_EQ(japaneseMessages(environmentOf(c.env)), c.japanese) << shown;
  }
}

TEST(InformationText, VersionAndHelpInTheLocalesLanguage) {
  const Environment ja = environmentOf({{"LANG", "ja_JP.UTF-8"}});
  const Environment en = environmentOf({{"LANG", "C"}});
  const std::string version(programVersion());
  EXPECT_TRUE(!version.empty() && std::isdigit(static_cast<unsigned char>(version[0]))) << version;
  // The program name differs by InfoProgram. A flag after another word, such as "store", is still
  // recognised.
  EXPECT_EQ(informationText(InfoProgram::Windows, {"--version"}, ja), "tavi " + version + "\n");
  EXPECT_EQ(informationText(InfoProgram::Tool, {"store", "--version"}, en), "tavi-cli " + version + "\n");

  struct Case {
    InfoProgram program;
    const Environment& env;
    std::vector<std::string> mustHold;
  };
  const Case cases[] = {
      {InfoProgram::Windows, ja, {"使い方: tavi ", "--version", "~/.local/share/tavi", "Manual=1"}},
      {InfoProgram::Windows, en, {"Usage: tavi ", "--version", "~/.local/share/tavi", "Manual=1"}},
      {InfoProgram::Tool, ja, {"tavi-cli reading", "tavi-cli store", "--program-folder", "終了コード"}},
      {InfoProgram::Tool, en, {"tavi-cli reading", "tavi-cli store", "--program-folder", "Exit status"}},
  };
  for (const Case& c : cases) {
    // Both help spellings must give the same required parts.
    for (const char* flag : {"--help", "-h"}) {
      std::optional<std::string> text = informationText(c.program, {flag}, c.env);
      ASSERT_TRUE(text) << flag;
      for (const std::string& part : c.mustHold) EXPECT_NE(text->find(part), std::string::npos) << part;
    }
  }
}

TEST(InformationText, OnlyTheExactWordsAskAndTheFirstWins) {
  const Environment en = environmentOf({});
  EXPECT_EQ(informationText(InfoProgram::Tool, {}, en), std::nullopt);
  EXPECT_EQ(informationText(InfoProgram::Tool, {"reading", "--jsonl"}, en), std::nullopt);
  // Only exact flags count. Near-misses such as "--helpme", "-version" and "help" give no text.
  EXPECT_EQ(informationText(InfoProgram::Windows, {"--helpme", "-version", "help", "-platform", "offscreen"}, en),
            std::nullopt);
  // When both flags are present, the one that comes first decides what is printed.
  EXPECT_EQ(informationText(InfoProgram::Windows, {"--version", "--help"}, en),
            "tavi " + std::string(programVersion()) + "\n");
  EXPECT_NE(informationText(InfoProgram::Windows, {"--help", "--version"}, en)->find("Usage"), std::string::npos);
}

}  // namespace
}  // namespace tavi
