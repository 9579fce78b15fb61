/*
 * Folds file names and contents into one 64-bit FNV-1a hash. Paths count in the order given, so
 * the same files listed otherwise give another number.
 */
#include "replay/ContentChecksum.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace fb {

namespace {
class Fnv64 {
 public:
  void add(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
      hash_ = (hash_ ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
  }
  // The closing zero is hashed too, which keeps "ab" then "c" apart from "a" then "bc".
  void add(const std::string& text) { add(text.data(), text.size() + 1); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

void addFile(Fnv64& sum, const std::filesystem::path& file) {
  sum.add(file.filename().string());
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  sum.add(bytes);
}

void addPath(Fnv64& sum, const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) {
    // A path that is neither folder nor regular file still changes the sum, through its name
    // behind "missing ".
    if (std::filesystem::is_regular_file(path, ec))
      addFile(sum, path);
    else
      sum.add("missing " + path.filename().string());
    return;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec)) {
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  // The directory iterator promises no order, so without the sort the same folder could give
  // different sums.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) addFile(sum, file);
}
}  // namespace

std::uint64_t ContentChecksum::of(const std::vector<std::filesystem::path>& paths) {
  Fnv64 sum;
  for (const auto& path : paths) addPath(sum, path);
  return sum.value();
}

}  // namespace fb
