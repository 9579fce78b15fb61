/*
 * Turns the bus data file into an ordered bus list. load() parses the file through a ContentReader
 * and readBus() builds each entry, with defaults in place of bad fields, so a broken bus still
 * keeps its index. The returned list always holds at least one bus.
 */
#include "scenes/BusCatalog.h"

#include <algorithm>

#include "scenes/ContentReader.h"

namespace fb {

namespace {
BusSpec readBus(ContentReader& in, const nlohmann::json& j, const std::string& where) {
  BusSpec bus;
  bus.name = in.text(j, "name", where, "Bus");
  bus.price = in.integer(j, "price", where, 0);
  if (bus.price < 0) {
    in.error(where, "price", "must not be negative");
    bus.price = 0;
  }
  const nlohmann::json& stats = in.array(j, "stats", where);
  if (stats.size() != 3) {
    in.error(where, "stats", "expected three stat values");
  } else {
    // A bar of 1.4 is clamped to 1, and a value that is no number becomes 0.5 without an error
    // line.
    for (std::size_t i = 0; i < 3; ++i) {
      bus.stats[i] = stats[i].is_number() ? std::clamp(stats[i].get<float>(), 0.0f, 1.0f) : 0.5f;
    }
  }
  bus.size = in.vec3(j, "size", where, bus.size, false);
  bus.mass = in.number(j, "mass", where, bus.mass, false);
  bus.color = in.text(j, "color", where, bus.color, false);
  return bus;
}
}  // namespace

BusCatalog BusCatalog::load(const std::filesystem::path& file, Log& log) {
  BusCatalog catalog;
  ContentReader in(log, file);
  if (auto j = in.parse()) {
    const nlohmann::json& buses = in.array(*j, "buses", "");
    for (std::size_t i = 0; i < buses.size(); ++i) {
      catalog.buses_.push_back(readBus(in, buses[i], "bus " + std::to_string(i)));
    }
  }
  // Also reached after a failed parse(), so an unreadable file logs two errors.
  if (catalog.buses_.empty()) {
    in.error("", "buses", "no buses: the garage offers one plain bus");
    catalog.buses_.push_back(BusSpec{.name = "Bus"});
  }
  return catalog;
}

}  // namespace fb
