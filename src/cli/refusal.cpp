/*
 * Builds the {"error": ...} object written in place of a refused result, and writes such an object
 * as one indented object that ends the command with kRefused.
 */
#include "cli/refusal.h"

#include "cli/json_output.h"

namespace tavi::cli {

Json refusal(std::string_view message, int person, std::string_view field) {
  Json error = Json::object();
  // Person 0 and an empty field are left out, so refusal(message) gives {"error": {"message":
  // message}}.
  if (person) error["person"] = person;
  if (!field.empty()) error["field"] = field;
  error["message"] = message;
  return {{"error", error}};
}

ExitStatus writeRefusal(std::ostream& out, const Json& refusal) {
  writeOutput(out, refusal, false);
  return kRefused;
}

}  // namespace tavi::cli
