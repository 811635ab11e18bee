/*
 * SIGPIPE is ignored for the whole run so that writing to a closed pipe fails as a stream error.
 * At the end, standard output is flushed. If the flush failed because the reader of the pipe or
 * socket is gone, SIGPIPE is restored and raised so the process ends as a closed pipe ends a
 * filter. Any other failure is reported on err and turns the status into kRefused.
 */
#include "cli/standard_output.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ostream>

#include "resources/texts/command_line_texts.h"

namespace tavi::cli {
namespace {

// Whether standard output is a pipe or socket whose reading end is closed.
bool readerGone() {
  struct stat status;
  // Only a pipe or socket can have a reader that went away; for a file, a terminal or a failed
  // fstat the answer is false.
  if (::fstat(STDOUT_FILENO, &status) != 0 || !(S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode))) return false;
  pollfd output{STDOUT_FILENO, POLLOUT, 0};
  // With a zero timeout, poll returns at once; the write end of a pipe whose reader has closed
  // reports POLLERR.
  return ::poll(&output, 1, 0) == 1 && (output.revents & POLLERR) != 0;
}

}  // namespace

void takeStandardOutput() { std::signal(SIGPIPE, SIG_IGN); }

ExitStatus finishStandardOutput(ExitStatus status, std::ostream& out, std::ostream& err, bool japanese) {
  if (out.flush()) return status;
  if (readerGone()) {
    // The handler must be set back to default first: while SIGPIPE is ignored, raise would return
    // and the process would go on.
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
  }
  err << texts::outputNotWritten(japanese) << "\n";
  return kRefused;
}

}  // namespace tavi::cli
