#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/FramePool.h"

namespace fb {

/// A timed sequence: a coroutine that waits game seconds or one frame between its steps.
///
/// A function returning Sequence builds it without running it; `Component::startSequence` runs
/// its first steps at once, then the engine resumes it from the frame loop. It belongs to the
/// component that started it and ends when that component is destroyed.
class Sequence {
 public:
  struct promise_type {
    double resumeAt = 0.0;
    std::uint64_t resumeFrame = 0;
    bool unscaled = false;  // `resumeAt` is in unscaled time

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    static void* operator new(std::size_t size) { return FramePool::allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { FramePool::release(p, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Suspends until `delay` seconds of game time (or of unscaled time) have passed, and never less
/// than one frame. A wait on game time does not end while game time stands still.
struct WaitSeconds {
  double delay;
  bool unscaled = false;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// `co_await seconds(1.5)`: resume 1.5 seconds of game time later (a wait of 0 resumes on the
/// next frame).
inline WaitSeconds seconds(double delay) {
  return WaitSeconds{delay};
}
/// `co_await next_frame()`: resume on the next frame.
inline WaitSeconds next_frame() {
  return WaitSeconds{0.0};
}
/// `co_await unscaledSeconds(1.0)`: resume 1 second of unscaled time later, paused game or not
/// (what goes on while a level is paused: a scene load, the device's checks).
inline WaitSeconds unscaledSeconds(double delay) {
  return WaitSeconds{delay, true};
}

}  // namespace fb
