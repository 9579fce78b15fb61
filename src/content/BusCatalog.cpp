/*
 * Builds the garage's bus list and the shared cabin from the bus JSON, then answers what the buses
 * have in common for the level checks. Each list entry becomes exactly one BusSpec, with bad
 * fields replaced in place, so positions in the list stay the same as in the file. A plain cabin
 * is put in before parsing and a plain bus is added when the list ends up empty, so a loaded
 * catalog can be used whatever the file held.
 */
#include "content/BusCatalog.h"

#include <algorithm>
#include <cmath>

#include "content/ContentReader.h"
#include "content/ModelName.h"
#include "content/VehicleTuningReader.h"

namespace fb {

namespace {
// The error text in readBus spells this limit out as 60, so the two must change together.
constexpr int kMostSeats = 60;

// A straight walk in through the door: only for a bus file whose own paths cannot be used.
CabinSpec plainCabin() {
  CabinSpec cabin;
  // x goes 1.0, 0.6, 0.2 and so on to 1.0 - 0.4 * 7 = -1.8, the x at which dropPath begins.
  for (std::size_t i = 0; i < CabinSpec::kBoardingPoints; ++i) {
    cabin.boardingPath.emplace_back(1.0f - 0.4f * static_cast<float>(i), 0.0f, 0.0f);
  }
  cabin.dropPath = {{-1.8f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {2.5f, 0.0f, 0.0f}};
  return cabin;
}

// The cabin's cameras are optional: a file without them gets the places the shipped buses use.
void readCameras(ContentReader& in, const nlohmann::json& j, CabinSpec& cabin) {
  cabin.driverEye = in.vec3(j, "driverEye", "cabin", cabin.driverEye, false);
  cabin.doorCamera = in.vec3(j, "doorCamera", "cabin", cabin.doorCamera, false);
  cabin.doorCameraLook = in.number(j, "doorCameraLook", "cabin", cabin.doorCameraLook, false);
}

CabinSpec readCabin(ContentReader& in, const nlohmann::json& j) {
  CabinSpec cabin;
  cabin.boardingPath = in.points(j, "boardingPath", "cabin");
  cabin.dropPath = in.points(j, "dropPath", "cabin");
  readCameras(in, j, cabin);
  // Both paths are checked before deciding, so one load reports the faults of both. One unusable
  // path replaces the whole cabin, cameras included. A path that points() refused arrives here
  // empty and so gets a second error line.
  bool usable = true;
  if (cabin.boardingPath.size() != CabinSpec::kBoardingPoints) {
    in.error("cabin", "boardingPath",
             "expected 8 points: the kerb, the door, the stairs, the top step, then the aisle to "
             "a seat");
    usable = false;
  }
  if (cabin.dropPath.size() < 2) {
    in.error("cabin", "dropPath", "expected at least 2 points, from the seats out of the door");
    usable = false;
  }
  return usable ? cabin : plainCabin();
}

void readStats(ContentReader& in, const nlohmann::json& j, const std::string& where, BusSpec& bus) {
  const nlohmann::json& stats = in.array(j, "stats", where);
  if (stats.size() != 3) {
    in.error(where, "stats", "expected three stat values");
    return;
  }
  // An entry that is no number becomes 0.5 without an error line, and numbers are pulled into
  // range: 1.7 gives 1, -0.2 gives 0. A list of the wrong length never gets here and leaves all
  // three defaults.
  for (std::size_t i = 0; i < 3; ++i) {
    bus.stats[i] = stats[i].is_number()
                       ? static_cast<float>(std::clamp(stats[i].get<double>(), 0.0, 1.0))
                       : 0.5f;
  }
}

bool positive(float v) {
  return v > 0.0f && std::isfinite(v);
}

// The size must be settled before the door and the vehicle tuning, as both are derived from it.
BusSpec readBus(ContentReader& in, const nlohmann::json& j, const std::string& where) {
  BusSpec bus;
  bus.name = in.text(j, "name", where, "Bus");
  bus.price = in.integer(j, "price", where, 0);
  if (bus.price < 0) {
    in.error(where, "price", "must not be negative");
    bus.price = 0;
  }
  readStats(in, j, where, bus);
  bus.size = in.vec3(j, "size", where, bus.size, false);
  // One bad dimension discards all three, so a bus never mixes its own measures with default ones.
  if (!positive(bus.size.x) || !positive(bus.size.y) || !positive(bus.size.z)) {
    in.error(where, "size", "expected a width, height and length above 0 metres");
    bus.size = BusSpec{}.size;
  }
  bus.mass = in.number(j, "mass", where, bus.mass, false);
  // A weightless body would be thrown about by the first kerb it touches.
  if (!positive(bus.mass)) {
    in.error(where, "mass", "expected a mass above 0 kilograms");
    bus.mass = BusSpec{}.mass;
  }
  bus.color = in.text(j, "color", where, bus.color, false);
  bus.model = in.model(j, where, ModelName::kDefaultBus);
  // Unless given, the door is at the front of the right side.
  glm::vec3 frontRight(bus.size.x / 2.0f, 0.0f, bus.size.z / 2.0f - 1.5f);
  // For a bus 2.5 wide and 11 long the default is x = 2.5 / 2 = 1.25 and z = 11 / 2 - 1.5 = 4.
  bus.door = in.vec3(j, "door", where, frontRight, false);
  bus.seats = in.integer(j, "seats", where, bus.seats, false);
  if (bus.seats < 1 || bus.seats > kMostSeats) {
    in.error(where, "seats", "expected 1 to 60 seated figures");
    // Pulled to the nearer end instead of the default: 0 gives 1 and 75 gives 60.
    bus.seats = std::clamp(bus.seats, 1, kMostSeats);
  }
  bus.vehicle = VehicleTuningReader::read(in, j, where, bus.size);
  return bus;
}
}  // namespace

BusCatalog BusCatalog::load(const std::filesystem::path& file, Log& log) {
  BusCatalog catalog;
  catalog.cabin_ = plainCabin();
  ContentReader in(log, file);
  if (auto j = in.parse()) {
    const nlohmann::json& buses = in.array(*j, "buses", "");
    for (std::size_t i = 0; i < buses.size(); ++i) {
      // Buses are counted from 0 in error lines, so the first entry of the list is "bus 0".
      catalog.buses_.push_back(readBus(in, buses[i], "bus " + std::to_string(i)));
    }
    if (j->contains("cabin")) {
      catalog.cabin_ = readCabin(in, (*j)["cabin"]);
    } else {
      in.error("", "cabin", "is missing: passengers walk straight in");
    }
  }
  // Reached after a failed parse as well, which then logs a second line on top of the parser's
  // own.
  if (catalog.buses_.empty()) {
    in.error("", "buses", "no buses: the garage offers one plain bus");
    catalog.buses_.emplace_back().name = "Bus";
  }
  // Copied last, so the count includes the line about an empty list.
  catalog.errors_ = in.errors();
  return catalog;
}

// The comparison is strict, so the first of several buses with equally few seats is named. With no
// buses the limit stays at the largest int and the name empty.
SeatLimit BusCatalog::fewestSeats() const {
  SeatLimit limit;
  for (const BusSpec& bus : buses_) {
    if (bus.seats < limit.seats) limit = SeatLimit{bus.seats, bus.name};
  }
  return limit;
}

// Width and length are taken separately and may come from different buses: 2.6 by 9 and 2.4 by 12
// give a footprint of 2.6 by 12, with the second bus named. The length, z on a bus, is held in the
// footprint's y.
BusRoom BusCatalog::biggest() const {
  BusRoom room;
  for (const BusSpec& bus : buses_) {
    room.footprint.x = std::max(room.footprint.x, bus.size.x);
    if (bus.size.z > room.footprint.y) {
      room.footprint.y = bus.size.z;
      room.longest = bus.name;
    }
  }
  return room;
}

}  // namespace fb
