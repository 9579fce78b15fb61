#pragma once

#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <limits>
#include <string>
#include <vector>

#include "vehicle/VehicleTuning.h"

namespace fb {

class Log;

/// One bus of the garage, as the bus data file describes it.
struct BusSpec {
  std::string name;
  int price = 0;
  /// The garage's three stat bars, each a fill from 0 to 1.
  std::array<float, 3> stats{0.5f, 0.5f, 0.5f};
  /// Body size in metres: width, height, length.
  glm::vec3 size{2.5f, 3.2f, 11.0f};
  float mass = 9000.0f;
  std::string color = "#f2c230";
  /// The model it wears (a shipped model's name), made to its size: origin on the road under
  /// the middle of the bus.
  std::string model = "bus_city_hopper";
  /// The passenger door in bus-local metres (x right, z forward), on the kerb side.
  glm::vec3 door{1.25f, 0.0f, 4.0f};
  /// Seated figures: one shows for each passenger on board.
  int seats = 12;
  /// How it drives; the wheel base and track follow `size` unless the file gives them.
  VehicleTuning vehicle;
};

/// The walks every bus offers its passengers, in metres from the door in bus-local axes.
struct CabinSpec {
  /// From the kerb up the stairs to a seat: eight points, the stairs at the third, the boarding
  /// sound from the fifth and walking again at the seventh.
  std::vector<glm::vec3> boardingPath;
  /// From the seats out of the door and away.
  std::vector<glm::vec3> dropPath;
  /// The driver's eyes, from the door in the same axes: the driver's-seat camera.
  glm::vec3 driverEye{-1.95f, 2.0f, -0.3f};
  /// Where the door camera stands while passengers come and go, from the door, and how high
  /// above the door's foot the point it looks at is.
  glm::vec3 doorCamera{5.0f, 2.2f, 4.5f};
  float doorCameraLook = 1.2f;

  static constexpr std::size_t kBoardingPoints = 8;
};

/// What every bus of the garage can seat: the fewest seated figures, and the bus that has them.
struct SeatLimit {
  int seats = std::numeric_limits<int>::max();
  std::string bus;
};

/// The room every bus of the garage takes in a stop's bay, seen from above: the widest bus's
/// width and the longest bus's length (the one named).
struct BusRoom {
  glm::vec2 footprint{0.0f};
  std::string longest;
};

/// The buses, in garage order; every driving scene and the garage read the same list.
class BusCatalog {
 public:
  /// Reads the bus data file. Broken entries are reported and replaced so the list keeps its
  /// order; an unreadable file gives one plain bus.
  static BusCatalog load(const std::filesystem::path& file, Log& log);

  const std::vector<BusSpec>& buses() const { return buses_; }
  const CabinSpec& cabin() const { return cabin_; }
  SeatLimit fewestSeats() const;
  BusRoom biggest() const;
  /// The error lines the file gave.
  int errors() const { return errors_; }

 private:
  std::vector<BusSpec> buses_;
  int errors_ = 0;
  CabinSpec cabin_;
};

}  // namespace fb
