/*
 * Keeps one callback in the running engine's statics, so both calls do nothing while no engine
 * exists, and a new ear replaces the last.
 */
#include "ui/ClickHeard.h"

#include <utility>

#include "engine/Engine.h"

namespace fb {

namespace {
struct HeldEar {
  ClickHeard::Ear ear;
};
}  // namespace

void ClickHeard::listen(Ear ear) {
  if (Engine::exists()) Engine::current().statics().get<HeldEar>().ear = std::move(ear);
}

void ClickHeard::heard(const GameObject& object) {
  if (!Engine::exists()) return;
  const Ear& ear = Engine::current().statics().get<HeldEar>().ear;
  if (ear) ear(object);
}

}  // namespace fb
