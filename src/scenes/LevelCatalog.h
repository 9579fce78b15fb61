#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fb {

class Log;

/// A point of a level: where something stands and which way it faces.
struct Placement {
  glm::vec3 position{0.0f};
  /// Heading in degrees around the vertical axis (0 faces +z, 90 faces +x).
  float yaw = 0.0f;
};

/// A stop of a route: the zone the bus parks in, and who waits there.
struct StopSpec {
  std::string name;
  Placement at;
  std::vector<Placement> passengers;
};

struct LevelSpec {
  std::string description;
  int reward = 0;
  Placement spawn;
  std::vector<StopSpec> stops;
  /// Parking: the view shown once the bus is parked at the last zone.
  std::optional<Placement> camPosOnComplete;
  /// Parking: whether the lot has a door that opens once the bus is parked.
  bool parkAreaDoor = false;
};

struct ModeSpec {
  int mode = 0;
  std::string name;
  std::vector<LevelSpec> levels;
};

struct PickUpSpec {
  std::string tag;  // "Coin" or "Diamond"
  glm::vec3 position{0.0f};
};

struct OpenWorldSpec {
  Placement spawn;
  std::vector<PickUpSpec> pickups;
};

/// One driving scene's level file: the modes played in it and, for the city, the open world.
struct DrivingSceneSpec {
  std::string scene;
  std::vector<ModeSpec> modes;
  std::optional<OpenWorldSpec> openWorld;
};

/// Reads level files. Every problem is an error line naming the file, the level and the field;
/// a broken level becomes an empty one so the mode keeps its count.
class LevelCatalog {
 public:
  /// Level counts per mode index: City, OffRoad, Snow, the open world (none), Parking.
  static constexpr int kModeLevels[5] = {10, 10, 10, 0, 18};

  static DrivingSceneSpec load(const std::filesystem::path& file, Log& log);
};

}  // namespace fb
