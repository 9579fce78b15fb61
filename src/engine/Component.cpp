/*
 * Connects a component to the running engine: its enabled state, sequences and delayed calls.
 * Changing the flag reaches the World only once the component is created and its object active;
 * sequences and checked calls go to the scheduler.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace fb {

Transform& Component::transform() const {
  return object_->transform();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!created_ || !object_->activeInHierarchy()) return;
  World& world = object_->world();
  // `live_` keeps the two hooks paired: a live component is not enabled twice, and one that never
  // went live is not disabled.
  if (enabled && !live_) world.enable(*this);
  if (!enabled && live_) world.disable(*this);
}

const ClassInfo& Component::classInfo() const {
  static const ClassInfo info("Component");
  return info;
}

void Component::startSequence(Sequence sequence) {
  Engine::current().scheduler().start(std::move(sequence), *this);
}

void Component::invoke(std::string_view name, double delay) {
  const Operation* op = classInfo().find(name);
  if (!op) {
    Engine::current().log().error("Trying to Invoke method: " + classInfo().name() + "." +
                                  std::string(name) + " couldn't be called.");
    return;
  }
  std::string error;
  // `{}` is the empty argument, so only an operation that takes none gives a call here.
  std::optional<OpCall> call = op->with({}, error);
  if (!call) {
    Engine::current().log().error("Trying to Invoke method: " + error +
                                  " (a delayed call passes none)");
    return;
  }
  Engine::current().scheduler().invoke(*this, std::move(*call), delay);
}

}  // namespace fb
