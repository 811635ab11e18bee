#pragma once
// A command run as its own process for a benchmark, its peak memory measured.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tavi::bench {

// The peak resident set of one process running the command line with standard output to
// /dev/null (and standard input from `input` when given), in bytes, as GNU time reports it
// (the process is forked from time, not from this large one, whose resident set a child's
// own count would start from); -1 when it failed or ended with another status than
// `expectedStatus`.
inline int64_t childPeakBytes(const std::vector<std::string>& words, const std::string& input = {},
                              int expectedStatus = 0) {
  const std::string report = std::filesystem::temp_directory_path() / "tavi-bench-time.txt";
  std::vector<std::string> timed = {"/usr/bin/time", "-f", "%M", "-o", report};
  timed.insert(timed.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (const std::string& word : timed) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  pid_t child = 0;
  int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != expectedStatus) return -1;
  int64_t kilobytes = -1;
  std::ifstream(report) >> kilobytes;
  return kilobytes < 0 ? -1 : kilobytes * 1024;
}

}  // namespace tavi::bench
