#pragma once
// A fresh folder in the temporary directory, for one test.
#include <filesystem>
#include <string>
#include <string_view>

namespace tavi::test {

// A fresh, empty folder in the temporary directory, removed with everything in it when
// the object goes away (its owner's permissions given back first).
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // "<folder>/<name>" as text.
  std::string file(std::string_view name) const { return str() + "/" + std::string(name); }

 private:
  std::filesystem::path path_;
};

}  // namespace tavi::test
