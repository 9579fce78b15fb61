/*
 * Gives each Trackable a table slot and a serial, so a freed slot can be reused without reviving
 * old Refs.
 */
#include "engine/Ref.h"

namespace fb {

namespace {
// Starts at 1 because serial 0 marks an empty Ref.
std::uint64_t g_nextSerial = 1;
}  // namespace

Trackable::Trackable() : serial_(g_nextSerial++) {
  index_ = HandleTable::current().add(this, serial_);
}

Trackable::~Trackable() {
  HandleTable::current().remove(index_);
}

std::uint32_t HandleTable::add(Trackable* target, std::uint64_t serial) {
  if (!free_.empty()) {
    std::uint32_t index = free_.back();
    free_.pop_back();
    slots_[index] = Slot{target, serial};
    return index;
  }
  slots_.push_back(Slot{target, serial});
  return static_cast<std::uint32_t>(slots_.size() - 1);
}

void HandleTable::remove(std::uint32_t index) {
  if (index >= slots_.size()) return;
  // Blanked at once, so a lookup with the old serial fails even before the slot is reused.
  slots_[index] = Slot{};
  free_.push_back(index);
}

HandleTable& HandleTable::current() {
  static HandleTable table;
  return table;
}

}  // namespace fb
