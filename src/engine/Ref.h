#pragma once

#include <cstdint>
#include <vector>

namespace fb {

/// Base of everything a Ref can point at (objects and components). Its slot in the engine's
/// handle table is released when it is destroyed, so every Ref to it reads as absent from then on.
class Trackable {
 public:
  Trackable();
  virtual ~Trackable();
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  std::uint32_t handleIndex() const { return index_; }
  std::uint64_t handleSerial() const { return serial_; }

 private:
  std::uint32_t index_;
  std::uint64_t serial_;
};

/// The table behind Refs: one slot per live Trackable, checked by a serial that is unique for the
/// whole process, so a Ref kept from an earlier game or an earlier occupant of the slot never
/// resolves to a newer object.
class HandleTable {
 public:
  struct Slot {
    Trackable* target = nullptr;
    std::uint64_t serial = 0;
  };

  std::uint32_t add(Trackable* target, std::uint64_t serial);
  void remove(std::uint32_t index);
  Trackable* find(std::uint32_t index, std::uint64_t serial) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.serial == serial ? s.target : nullptr;
  }
  std::size_t live() const { return slots_.size() - free_.size(); }

  /// The one table of the process. Serials never repeat, so games that follow one another (as
  /// tests do) can share it safely.
  static HandleTable& current();

 private:
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

/// A reference that outlives a frame: reads as absent (nullptr) once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit, like a pointer
    if (target) {
      index_ = target->handleIndex();
      serial_ = target->handleSerial();
    }
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (serial_ == 0) return nullptr;
    return static_cast<T*>(HandleTable::current().find(index_, serial_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return serial_ == other.serial_; }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Ref(); }

 private:
  std::uint32_t index_ = 0;
  std::uint64_t serial_ = 0;
};

}  // namespace fb
