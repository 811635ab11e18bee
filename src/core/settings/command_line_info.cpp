/*
 * Answers the help and version requests of both programs from the argument words alone. It picks
 * the help language from the locale variables of the given Environment.
 */
#include "core/settings/command_line_info.h"

#include "resources/texts/command_line_texts.h"

#ifndef TAVI_VERSION
#error "TAVI_VERSION is set by the build from the project's version"
#endif

namespace tavi {

// TAVI_VERSION must expand to a string literal; the #error above stops a build that does not
// define it.
std::string_view programVersion() { return TAVI_VERSION; }

// Only the first variable that is set and non-empty decides. With LC_ALL="C" and
// LANG="ja_JP.UTF-8" the answer is false. "ja", "ja_JP" and "ja@x" count as Japanese; "jam" does
// not.
bool japaneseMessages(const Environment& env) {
  for (std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = env(name);
    if (!value || value->empty()) continue;
    std::string_view locale = *value;
    return locale.starts_with("ja") && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
  }
  return false;
}

// Words are scanned in order and the first request found answers. Help is the program's own help
// followed by the files help, in the same language.
std::optional<std::string> informationText(InfoProgram program, const std::vector<std::string>& words,
                                           const Environment& env) {
  const bool tool = program == InfoProgram::Tool;
  for (const std::string& word : words) {
    if (word == "--version") return std::string(tool ? "tavi-cli " : "tavi ") + std::string(programVersion()) + "\n";
    if (word == "--help" || word == "-h") {
      const bool ja = japaneseMessages(env);
      std::string text(tool ? (ja ? texts::kToolHelpJa : texts::kToolHelpEn)
                            : (ja ? texts::kProgramHelpJa : texts::kProgramHelpEn));
      text += ja ? texts::kFilesHelpJa : texts::kFilesHelpEn;
      return text;
    }
  }
  return std::nullopt;
}

}  // namespace tavi
