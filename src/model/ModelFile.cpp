/*
 * Opens the path once and judges type and size on that descriptor rather than on the path, so the
 * file checked is the file read. The bytes then fill a buffer sized up front; a failure returns
 * false with its reason in `problem`.
 */
#include "model/ModelFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fb {

namespace {
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};
}  // namespace

bool ModelFile::read(const std::filesystem::path& file, std::size_t limit, std::string& bytes,
                     std::string& problem) {
  // Non-blocking, so opening a FIFO does not wait for a writer.
  Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (in.get() < 0 || ::fstat(in.get(), &info) != 0) {
    problem = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    problem = S_ISDIR(info.st_mode) ? "it is a directory" : "it is not a regular file";
    return false;
  }
  if (static_cast<std::size_t>(info.st_size) > limit) {
    problem = "it is larger than " + std::to_string(limit >> 20) + " MiB";
    return false;
  }
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(in.get(), bytes.data() + done, bytes.size() - done);
    // A signal cut the call short before a byte came: ask again.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      problem = got == 0 ? "it shrank while it was read" : std::strerror(errno);
      return false;
    }
    // A read may bring fewer bytes than asked, so the next one goes on from `done`.
    done += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace fb
