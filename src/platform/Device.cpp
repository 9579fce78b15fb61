/*
 * Keeps a record of every URL asked for and, when an opener program is set, starts it with the URL
 * as its one argument.
 */
#include "platform/Device.h"

#include <spawn.h>

#include "platform/Log.h"

extern char** environ;

namespace fb {

void Device::openUrl(const std::string& url) {
  opened_.push_back(url);
  if (opener_.empty()) return;
  std::string program = opener_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    log_.error("could not start " + program + " to open " + url);
  }
}

}  // namespace fb
