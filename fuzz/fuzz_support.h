#pragma once
// What the fuzz targets share: a program folder of their own in the temporary
// directory, made once per process and removed at exit.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tavi::fuzz {

// The process's program folder, with an empty "Data/" folder.
const std::filesystem::path& programFolder();

// Replaces the file's contents with bytes.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Takes leading bytes of the fuzz input as small numbers; 0 once the input is used up.
class InputBytes {
 public:
  InputBytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  uint8_t take() { return size_ ? (--size_, *data_++) : 0; }
  std::string_view rest() const { return {reinterpret_cast<const char*>(data_), size_}; }

 private:
  const uint8_t* data_;
  std::size_t size_;
};

}  // namespace tavi::fuzz
