// Arbitrary bytes as the bus data file: the garage always ends up with buses to drive, each
// with a usable tuning, and the reader only ever reports.

#include "FuzzFile.h"
#include "content/BusCatalog.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fb::Log log;
  fb::BusCatalog catalog =
      fb::BusCatalog::load(fb::fuzz::writeScratch("buses.json", data, size), log);
  if (catalog.buses().empty()) __builtin_trap();
  for (const fb::BusSpec& bus : catalog.buses()) {
    if (!(bus.mass > 0.0f) || !(bus.size.x > 0.0f) || bus.seats < 0) __builtin_trap();
  }
  return 0;
}
