/*
 * Reads a regular file whole into memory, and replaces a file by way of a temporary one beside it.
 * Both work on a descriptor whose small owner closes it on early returns, and on loops that carry
 * on after short transfers and interrupted calls. Failures are told through errno, so its text is
 * taken before another call can change it.
 */
#include "store/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fb {

namespace {

std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a directory";
  if (S_ISFIFO(mode)) return "it is a FIFO";
  if (S_ISSOCK(mode)) return "it is a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  return "it is not a regular file";
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Forgets the number before closing, so the destructor cannot close it a second time, and
  // returns the result that the destructor would drop.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

PlainFile::Contents refused(std::string problem) {
  return {PlainFile::Status::Refused, {}, std::move(problem)};
}

bool readAll(int fd, std::string& bytes) {
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) return true;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

// write() may take less than it is given: if 4 of 10 bytes go out, the next call starts at offset
// 4 with the remaining 6.
bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Opened without blocking, so a FIFO with no writer is seen for what it is instead of waiting
// for one; the kind is then read from the open file, so it cannot change in between.
PlainFile::Contents PlainFile::read(const std::filesystem::path& path, Links links) {
  int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
  if (links == Links::Refuse) flags |= O_NOFOLLOW;
  Descriptor file(::open(path.c_str(), flags));
  if (file.get() < 0) {
    // A default Contents has the status Missing.
    if (errno == ENOENT) return {};
    // Under Follow, ELOOP means too many links in a chain, so it gets the system's own text
    // instead.
    if (errno == ELOOP && links == Links::Refuse) return refused("it is a symbolic link");
    return refused(std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return refused(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return refused(kindOf(info.st_mode));
  Contents contents{Status::Read, {}, {}};
  if (!readAll(file.get(), contents.bytes)) return refused(std::strerror(errno));
  return contents;
}

bool PlainFile::replace(const std::filesystem::path& path, const std::string& bytes,
                        std::string& error) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  std::error_code code;
  std::filesystem::remove(temporary, code);  // a planted link goes, its target stays untouched
  Descriptor file(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  // The data is synced before the rename below, so after a power cut the final name does not stand
  // for bytes that never reached the disk.
  bool ok = file.get() >= 0 && writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
  if (!ok) error = std::strerror(errno);
  // close() can still report a failed write; testing ok last closes the file either way but keeps
  // an earlier error's text.
  if (file.get() >= 0 && !file.close() && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  if (ok) std::filesystem::rename(temporary, path, code);
  if (ok && code) {
    ok = false;
    error = code.message();
  }
  if (!ok) std::filesystem::remove(temporary, code);
  return ok;
}

}  // namespace fb
