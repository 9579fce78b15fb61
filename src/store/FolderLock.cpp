/*
 * Ties the lock to one open descriptor: take() opens and locks the file, and the object it returns
 * keeps that descriptor until its destructor closes it, which releases the lock.
 */
#include "store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fb {

std::unique_ptr<FolderLock> FolderLock::take(const std::filesystem::path& dir, Outcome& outcome,
                                             std::string& error) {
  const std::filesystem::path file = dir / "farebox.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    outcome = Outcome::Unavailable;
    error = std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    outcome = Outcome::Taken;
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
  }
  // Saved before close(), which may overwrite errno.
  const int reason = errno;
  ::close(fd);
  // EWOULDBLOCK alone means the lock is held elsewhere.
  outcome = reason == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Unavailable;
  error = std::strerror(reason);
  return nullptr;
}

FolderLock::~FolderLock() {
  ::close(fd_);
}

}  // namespace fb
