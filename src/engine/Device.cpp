#include "engine/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "engine/Log.h"

extern char** environ;

namespace fb {

namespace {
// Finished openers are collected so they do not linger as zombies for the rest of the run.
void reap(std::vector<int>& pids) {
  std::erase_if(pids, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}
}  // namespace

Device::~Device() {
  reap(openers_);
}

void Device::openUrl(const std::string& url) {
  opened_.push_back(url);
  reap(openers_);
  if (opener_.empty()) return;
  std::string program = opener_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    log_.error("could not start " + program + " to open " + url);
    return;
  }
  openers_.push_back(pid);
}

}  // namespace fb
