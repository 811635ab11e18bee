#pragma once
// How tavi-cli and tavi-report end, and what each of their commands returns.

namespace tavi::cli {

enum ExitStatus : int {
  kSuccess = 0,
  kUsageError = 1,  // an unknown command or option, a missing or extra operand: the usage on standard error
  kRefused = 2,     // input refused, or a failure: the reason in the output or on standard error
};

}  // namespace tavi::cli
