#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/java/JavaValue.h"

namespace fb {

/// The calls made on the maker's Java classes, in order, for tests and the runner's
/// `dump bridge`. Only the newest `kKeep` are kept, so a long run does not grow.
class JavaCallRecord {
 public:
  static constexpr std::size_t kKeep = 1000;
  struct Call {
    std::string className;
    std::string method;
    std::vector<JavaValue> args;
  };

  void add(std::string_view className, std::string_view method, JavaArgs args);
  const std::deque<Call>& calls() const { return calls_; }

 private:
  std::deque<Call> calls_;
};

}  // namespace fb
