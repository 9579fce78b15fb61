#include "play/route/DeactivateObject.h"

#include "engine/GameObject.h"

namespace fb {

ClassInfo DeactivateObject::describe() {
  return ClassInfo("DeactivateObject");
}

void DeactivateObject::onEnable() {
  startSequence(hideAfter(_timeDelay));
}

// The delay is the one set when the object was shown, not when the wait ends.
Sequence DeactivateObject::hideAfter(float delay) {
  co_await seconds(delay);
  gameObject().setActive(false);
}

}  // namespace fb
