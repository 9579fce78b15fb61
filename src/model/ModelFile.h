#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace fb {

/// A model file read whole, never waiting on a FIFO nor reading a directory or a device under
/// a model's name.
struct ModelFile {
  /// The bytes of a regular file of at most `limit` bytes, or false with `problem` saying why.
  static bool read(const std::filesystem::path& file, std::size_t limit, std::string& bytes,
                   std::string& problem);
};

}  // namespace fb
