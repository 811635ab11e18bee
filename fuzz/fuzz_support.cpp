#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tavi::fuzz {
namespace {

std::filesystem::path makeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tavi-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  std::filesystem::create_directories(std::filesystem::path(pattern) / "Data");
  return pattern;
}

}  // namespace

const std::filesystem::path& programFolder() {
  // Never destroyed, so that the clean-up at exit still finds it.
  static const auto* folder = [] {
    auto* made = new std::filesystem::path(makeFolder());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(programFolder(), ec);
    });
    return made;
  }();
  return *folder;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path.string());
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace tavi::fuzz
