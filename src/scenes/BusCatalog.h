#pragma once

#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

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
};

/// The buses, in garage order; every driving scene and the garage read the same list.
class BusCatalog {
 public:
  /// Reads the bus data file. Broken entries are reported and replaced so the list keeps its
  /// order; an unreadable file gives one plain bus.
  static BusCatalog load(const std::filesystem::path& file, Log& log);

  const std::vector<BusSpec>& buses() const { return buses_; }

 private:
  std::vector<BusSpec> buses_;
};

}  // namespace fb
