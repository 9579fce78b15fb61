/*
 * Numbers service types from one process-wide counter, aborts on a wrong setup, and empties the
 * lookup table only after the services are destroyed.
 */
#include "engine/Services.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace fb {

std::size_t Services::nextSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Services::misassembled(const char* what) {
  std::fprintf(stderr, "engine: %s\n", what);
  std::abort();
}

void Services::clear() {
  while (!order_.empty()) order_.pop_back();
  slots_.clear();
}

}  // namespace fb
