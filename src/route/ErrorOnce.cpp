/*
 * Logs a line only if its exact text is not yet in reported_.
 */
#include "route/ErrorOnce.h"

#include "platform/Engine.h"

namespace fb {

void ErrorOnce::report(const std::string& line) {
  if (reported_.insert(line).second) Engine::current().log().error(line);
}

}  // namespace fb
