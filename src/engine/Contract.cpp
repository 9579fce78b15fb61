#include "engine/Contract.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/Engine.h"

namespace fb {

namespace {
// Straight to stderr: the log's sink may hold the line in a buffer that an abort never writes.
void logAndAbort(const ContractViolation& violation) {
  std::fprintf(stderr, "error: %s\n", describe(violation).c_str());
  std::abort();
}

ContractHandler& handler() {
  static ContractHandler current = logAndAbort;
  return current;
}
}  // namespace

ContractHandler setContractHandler(ContractHandler replacement) {
  if (!replacement) replacement = logAndAbort;
  return std::exchange(handler(), std::move(replacement));
}

std::string describe(const ContractViolation& violation) {
  return "contract broken at " + std::string(violation.file) + ":" +
         std::to_string(violation.line) + ": " + std::string(violation.message) + " (" +
         std::string(violation.condition) + ")";
}

void breakContract(const ContractViolation& violation) {
  // A copy: the handler may replace itself.
  ContractHandler current = handler();
  current(violation);
}

void logContract(const ContractViolation& violation) {
  std::string line = describe(violation);
  if (Engine::exists()) {
    Engine::current().log().error(line);
  } else {
    std::fprintf(stderr, "error: %s\n", line.c_str());
  }
}

}  // namespace fb
