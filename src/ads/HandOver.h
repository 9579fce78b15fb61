#pragma once

#include <functional>

#include "engine/Engine.h"
#include "engine/Ref.h"

namespace fb {

/// An SDK callback that only hands what the SDK reports to the main loop. The SDK calls it on its
/// own thread, where it touches nothing of the game; at the start of the next frame `act` runs on
/// the main thread with `target`, if `target` still lives by then.
///
/// `handOver<AdValue>(service, [](AdManager& m, AdValue v) { ... })`
template <class... Args, class T, class Act>
std::function<void(Args...)> handOver(T& target, Act act) {
  // The engine joins its SDK thread before anything of it goes, so this is good wherever it runs.
  Engine* engine = &Engine::current();
  return [engine, target = Ref<T>(&target), act](Args... args) {
    engine->post([target, act, args...] {
      if (T* t = target.get()) act(*t, args...);
    });
  };
}

}  // namespace fb
