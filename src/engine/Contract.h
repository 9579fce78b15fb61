#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fb {

/// An engine call that broke the engine's rules (a parent that would make a cycle, a second
/// component of a class that allows one): where, the condition that failed and why it matters.
/// The texts live as long as the call that reports it.
struct ContractViolation {
  std::string_view condition;
  std::string_view message;
  const char* file;
  int line;
};

using ContractHandler = std::function<void(const ContractViolation&)>;

/// Debug builds send every broken contract here. The default handler writes the line to stderr
/// and aborts; a test swaps in one that records. Returns the handler it replaces (an empty one
/// brings back the default).
ContractHandler setContractHandler(ContractHandler handler);

/// "contract broken at FILE:LINE: MESSAGE (CONDITION)"
std::string describe(const ContractViolation& violation);
/// Hands a broken contract to the handler (debug builds).
void breakContract(const ContractViolation& violation);
/// Writes a broken contract as an error line: to the running engine's log, else to stderr.
void logContract(const ContractViolation& violation);

}  // namespace fb

/// Engine code states its rules with this; `message` (a `std::string_view` or a string) is only
/// made when `cond` fails. A debug build hands a broken one to the contract handler; a release
/// build writes the error line, and the engine goes on with its safe fallback, which the caller
/// must still take (refusing the parent, keeping the first component). Game code never uses
/// it: it logs and goes on.
#ifdef NDEBUG
#define FB_CONTRACT(cond, message) \
  ((cond) ? void(0) : ::fb::logContract({#cond, message, __FILE__, __LINE__}))
#else
#define FB_CONTRACT(cond, message) \
  ((cond) ? void(0) : ::fb::breakContract({#cond, message, __FILE__, __LINE__}))
#endif
