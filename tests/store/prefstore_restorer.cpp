// The child process of the restore kill test: opens the store in argv[1] and dies by SIGKILL
// just before its argv[2]-th rename or link, the steps by which a backup takes a corrupt
// store's place. With "nolinks" as argv[3] every link fails, as on a file system without hard
// links. Exits 0 when the open needed fewer steps.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "store/PrefStore.h"

namespace {

long stepsLeft = -1;
bool noLinks = false;

void step() {
  if (--stepsLeft == 0) std::raise(SIGKILL);
}

}  // namespace

// These replace the C library's for this program only, std::filesystem's calls included.
extern "C" int rename(const char* from, const char* to) {
  step();
  return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" int link(const char* from, const char* to) {
  step();
  if (noLinks) {
    errno = EPERM;
    return -1;
  }
  return static_cast<int>(syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: prefstore_restorer DIR STEP [nolinks]\n", stderr);
    return 2;
  }
  stepsLeft = std::strtol(argv[2], nullptr, 10);
  noLinks = argc > 3 && std::string_view(argv[3]) == "nolinks";
  fb::Log log;
  return fb::PrefStore::open(argv[1], log)->persistent() ? 0 : 3;
}
