#pragma once

#include "engine/Engine.h"
#include "engine/Ref.h"

namespace fb {

/// A class's published instance. It reads as absent once the object is destroyed; `lookUp`
/// then searches the loaded scenes for another one and publishes it.
template <class T>
class Published {
 public:
  T* get() const { return ref_.get(); }
  void publish(T* instance) { ref_ = Ref<T>(instance); }
  T* lookUp() {
    if (T* t = ref_.get()) return t;
    T* found = Engine::current().world().template findObjectOfType<T>();
    ref_ = Ref<T>(found);
    return found;
  }

 private:
  Ref<T> ref_;
};

/// Shorthand for a class's published instance, kept in the running game's statics.
template <class T>
Published<T>& published() {
  return Engine::current().statics().get<Published<T>>();
}

}  // namespace fb
