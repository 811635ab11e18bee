#include <iostream>
#include <string>
#include <vector>

#include "cli/store_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "store")
    return tavi::cli::runStoreCommand({args.begin() + 1, args.end()}, std::cin, std::cout, std::cerr);
  std::cerr << "usage: tavi-cli store ...\n";
  return 2;
}
