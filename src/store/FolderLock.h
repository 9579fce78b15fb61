#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace fb {

/// An exclusive lock on a data folder ("farebox.lock" in it, with `flock`), held for as long as
/// the object lives: two games writing one save would each overwrite the other's coins. The
/// kernel lets go of it when the process ends, however it ends.
class FolderLock {
 public:
  enum class Outcome { Taken, HeldByAnother, Unavailable };

  /// Tries once, without waiting. Unavailable (with `error` set) when the lock file cannot be
  /// made, such as in a folder that cannot be written.
  static std::unique_ptr<FolderLock> take(const std::filesystem::path& dir, Outcome& outcome,
                                          std::string& error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace fb
