#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace fb::test {

/// What a run of the real `farebox` program printed, and how it ended.
struct RunResult {
  int status = -1;
  std::string output;
};

/// A path quoted for the shell line below.
inline std::string quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

/// Runs `farebox ARGS` as a player's shell would, with standard and error output together.
/// `env`: what goes before the program on the shell line (`env -u DISPLAY`, `xvfb-run -a`).
inline RunResult farebox(const std::string& args, const std::string& env = "") {
  std::string command = env + " " + quoted(FAREBOX_EXE) + " " + args + " 2>&1 </dev/null";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> chunk;
  for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) {
    result.output.append(chunk.data(), n);
  }
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

/// The lines of `output` that start with `prefix`, in order.
inline std::vector<std::string> linesStartingWith(const std::string& output,
                                                  const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

/// Plays the shipped script data/scripts/NAME.txt through the real program in `dataDir`.
inline RunResult playScript(const std::filesystem::path& dataDir, const std::string& name,
                            const std::string& flags = "") {
  std::filesystem::path script =
      std::filesystem::path(FAREBOX_SOURCE_DIR) / "data" / "scripts" / (name + ".txt");
  return farebox("--headless --data-dir " + quoted(dataDir) + " " + flags + " --script " +
                 quoted(script));
}

/// The value of ` field=` in every dump of the object `name` in `output`, in order.
inline std::vector<std::string> dumped(const std::string& output, const std::string& name,
                                       const std::string& field) {
  std::vector<std::string> values;
  for (const std::string& line : linesStartingWith(output, "object " + name + " ")) {
    std::size_t at = line.find(" " + field + "=");
    if (at == std::string::npos) continue;
    std::size_t start = at + field.size() + 2;
    std::size_t end = line[start] == '"' ? line.find('"', start + 1) + 1 : line.find(' ', start);
    values.push_back(line.substr(start, end - start));
  }
  return values;
}

}  // namespace fb::test
