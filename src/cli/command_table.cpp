/*
 * Splits the command table's usage texts into words and answers questions about them: which
 * options and operands a usage names, how many operands a subcommand takes, and its usage line.
 * Texts are split on spaces only, and a leading bracket marks a word that may be left out. The
 * views returned point into the texts passed in.
 */
#include "cli/command_table.h"

#include <algorithm>
#include <iterator>

namespace tavi::cli {
namespace {

// The words of a usage text, as spaces part them.
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    // find gives npos when no space is left; min then makes end the text's length, so the last
    // word is taken whole.
    const std::size_t end = std::min(text.find(' '), text.size());
    // end is 0 where two spaces meet or the text starts with a space, so empty words are skipped.
    if (end > 0) words.push_back(text.substr(0, end));
    // Drops the word and the one space after it. At the last word end + 1 would pass the size,
    // hence the min. Example: "a  b" gives "a" and "b".
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

std::string_view withoutBrackets(std::string_view word) {
  while (word.starts_with('[')) word.remove_prefix(1);
  while (word.ends_with(']')) word.remove_suffix(1);
  return word;
}

template <typename Row>
const Row* findByName(std::span<const Row> rows, std::string_view name) {
  // The projection compares each row's name with the given one, and the first match wins.
  auto found = std::ranges::find(rows, name, &Row::name);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

const ToolCommand* findToolCommand(std::string_view name) { return findByName(toolCommands(), name); }

const StoreSubcommand* findStoreSubcommand(std::string_view name) { return findByName(storeSubcommands(), name); }

std::vector<std::string_view> optionsIn(std::string_view usage) {
  std::vector<std::string_view> options;
  for (std::string_view word : wordsOf(usage))
    if (withoutBrackets(word).starts_with("--")) options.push_back(withoutBrackets(word));
  return options;
}

std::vector<std::string_view> leadingOperandsIn(std::string_view usage) {
  std::vector<std::string_view> operands;
  for (std::string_view word : wordsOf(usage)) {
    // Stops at the first optional word, option or angle-bracket placeholder, so "INITIAL NUM
    // [--json]" gives INITIAL and NUM.
    if (word.starts_with('[') || word.starts_with('-') || word.starts_with('<')) break;
    operands.push_back(word);
  }
  return operands;
}

std::vector<std::string_view> optionsOf(const ToolCommand& command, const StoreSubcommand& subcommand) {
  std::vector<std::string_view> options = optionsIn(subcommand.options);
  std::ranges::copy(optionsIn(command.usage), std::back_inserter(options));
  return options;
}

bool takesOption(const StoreSubcommand& subcommand, std::string_view option) {
  const std::vector<std::string_view> options = optionsIn(subcommand.options);
  return std::ranges::find(options, option) != options.end();
}

std::vector<std::string_view> operandsOf(const StoreSubcommand& subcommand) {
  std::vector<std::string_view> operands = wordsOf(subcommand.operands);
  std::ranges::transform(operands, operands.begin(), withoutBrackets);
  return operands;
}

OperandCount operandCount(const StoreSubcommand& subcommand) {
  const std::vector<std::string_view> operands = wordsOf(subcommand.operands);
  // Example: "FILE [INITIAL]" has one word starting with "[", giving least 1 and most 2.
  const auto optional = std::ranges::count_if(operands, [](std::string_view word) { return word.starts_with('['); });
  return {operands.size() - static_cast<std::size_t>(optional), operands.size()};
}

std::string synopsis(const StoreSubcommand& subcommand) {
  std::string text(subcommand.name);
  for (std::string_view part : {subcommand.operands, subcommand.options})
    if (!part.empty()) text.append(" ").append(part);
  return text;
}

}  // namespace tavi::cli
