#pragma once

#include <filesystem>
#include <string>

namespace fb {

/// Whole-file reads and writes that a planted file cannot turn against the game: a read never
/// blocks on a FIFO or a device and never throws, and a write never follows a symbolic link.
class PlainFile {
 public:
  enum class Status { Read, Missing, Refused };
  enum class Links { Follow, Refuse };
  struct Contents {
    Status status = Status::Missing;
    std::string bytes;
    /// Why it was refused: "it is a directory", "it is a symbolic link", an error of the system.
    std::string problem;
  };

  /// The bytes of `path` when it is a regular file (through a symbolic link only with `Follow`).
  static Contents read(const std::filesystem::path& path, Links links);
  /// Writes `bytes` to a new file beside `path` and renames it over `path`, so a crash keeps the
  /// old file whole and a symbolic link at either name is replaced, never followed. False (with
  /// `error` set) when it could not.
  static bool replace(const std::filesystem::path& path, const std::string& bytes,
                      std::string& error);
};

}  // namespace fb
