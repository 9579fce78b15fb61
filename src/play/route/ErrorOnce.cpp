/*
 * Logs a line only when inserting it into the set succeeds.
 */
#include "play/route/ErrorOnce.h"

#include "engine/Engine.h"

namespace fb {

void ErrorOnce::report(const std::string& line) {
  if (reported_.insert(line).second) Engine::current().log().error(line);
}

}  // namespace fb
