#pragma once

#include <set>
#include <string>

namespace fb {

/// Reports a problem of the scene data as one error line, however many frames run into it.
class ErrorOnce {
 public:
  void report(const std::string& line);

 private:
  std::set<std::string> reported_;
};

}  // namespace fb
