#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Service.h"

namespace fb {

/// The running game's services by type, each added once by whoever puts the game together (the
/// executable, a test): the engine core depends on none of them. A lookup is an index into a
/// table, so code may ask for a service every step. They are called and destroyed in the order
/// added, destroyed last first.
class Services {
 public:
  Services() = default;
  ~Services() { clear(); }
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  template <class T>
  T& add(std::unique_ptr<T> service) {
    std::size_t slot = slotOf<T>();
    if (slot >= slots_.size()) slots_.resize(slot + 1, Entry{});
    if (slots_[slot].typed) misassembled("a service added twice");
    T& added = *service;
    slots_[slot] = Entry{&added, service.get()};
    order_.push_back(std::move(service));
    return added;
  }

  /// Puts `service` where the one of its type was, in its place in the order (the window's mixer
  /// in place of the silent audio back end).
  template <class T>
  T& replace(std::unique_ptr<T> service) {
    T* old = find<T>();
    if (!old) return add(std::move(service));
    T& added = *service;
    for (auto& held : order_) {
      if (held.get() == slots_[slotOf<T>()].base) held = std::move(service);
    }
    slots_[slotOf<T>()] = Entry{&added, &added};
    return added;
  }

  template <class T>
  T* find() const {
    std::size_t slot = slotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot].typed) : nullptr;
  }

  template <class T>
  T& get() const {
    T* service = find<T>();
    if (!service) misassembled("a service asked for that the game was not given");
    return *service;
  }

  /// Calls `hook` on every service in the order added.
  template <class Hook, class... Args>
  void each(Hook hook, Args... args) {
    for (auto& service : order_) ((*service).*hook)(args...);
  }

  /// Destroys them, last added first.
  void clear();

 private:
  struct Entry {
    void* typed = nullptr;
    Service* base = nullptr;
  };
  static std::size_t nextSlot();
  /// A game put together wrongly cannot run: said on stderr, then it stops.
  [[noreturn]] static void misassembled(const char* what);
  template <class T>
  static std::size_t slotOf() {
    static const std::size_t slot = nextSlot();
    return slot;
  }

  std::vector<Entry> slots_;
  std::vector<std::unique_ptr<Service>> order_;
};

}  // namespace fb
