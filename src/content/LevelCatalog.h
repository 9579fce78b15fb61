#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/BusCatalog.h"
#include "content/LevelSky.h"
#include "content/Placement.h"
#include "content/WorldSpec.h"
#include "traffic/LaneGraph.h"

namespace fb {

class Log;

/// A stop of a route: the zone the bus parks in, and who waits there.
/// Where a stop takes the bus: it has to lie wholly inside `size` (width, length in metres)
/// round the stop's point, facing within `turn` degrees of the stop's heading. The default
/// holds the garage's longest bus with a little room.
struct BaySpec {
  glm::vec2 size{4.5f, 16.0f};
  float turn = 20.0f;
};

struct StopSpec {
  std::string name;
  Placement at;
  std::vector<Placement> passengers;
  BaySpec bay;
};

/// Something solid of a fixed size: a traffic vehicle, or a plain prop such as a cone.
struct BodySpec {
  /// Props only: what it is ("Cone", "Barrier"); it names the prop.
  std::string kind;
  Placement at;
  /// Width, height, length in metres.
  glm::vec3 size{1.0f};
};

/// A checkpoint and the zones past it from which the bus can only go on by restarting at the
/// last checkpoint passed.
struct CheckpointSpec {
  Placement at;
  std::vector<Placement> crashZones;
};

/// What a level places along its route besides its stops; each list in the order the route
/// meets it.
struct RouteSpec {
  std::vector<Placement> tolls;
  std::vector<Placement> washStations;
  std::vector<Placement> repairShops;
  std::vector<CheckpointSpec> checkpoints;
  std::vector<Placement> inspections;
  std::vector<Placement> coins;
  std::vector<Placement> diamonds;
  std::vector<Placement> moveables;
  std::vector<Placement> landMines;
  std::vector<BodySpec> traffic;
  std::vector<BodySpec> props;
};

struct LevelSpec {
  std::string description;
  int reward = 0;
  /// Seconds a run may take for its time star; 0 when the level asks for no time.
  float par = 0.0f;
  Placement spawn;
  /// In route order; in Parking, the zones.
  std::vector<StopSpec> stops;
  RouteSpec route;
  /// Parking: the view shown once the bus is parked at the last zone.
  std::optional<Placement> camPosOnComplete;
  /// Parking: whether the lot has a door that opens once the bus is parked.
  bool parkAreaDoor = false;
  /// The line along the roads from the spawn past every route event through each stop in turn,
  /// as a player would drive it (points on the road, y ignored). Optional.
  std::vector<glm::vec3> path;
  /// The hour and the weather it is played in (see SkyReader).
  LevelSky sky;

  /// The passengers who board during the level: everyone waiting at a stop.
  int boardingPassengers() const;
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
  std::vector<BodySpec> traffic;
};

/// One driving scene's level file: the modes played in it and, for the city, the open world.
struct DrivingSceneSpec {
  std::string scene;
  std::vector<ModeSpec> modes;
  std::optional<OpenWorldSpec> openWorld;
  /// The roads the traffic drives on (see LaneReader); none in a scene without traffic.
  std::shared_ptr<const LaneGraph> roads = nullptr;
  /// What every level of the scene stands in (see WorldReader).
  WorldSpec world;
  /// The error lines its file gave: refused levels, dropped entries, fallbacks.
  int errors = 0;
};

/// Reads level files. Every problem is an error line naming the file, the level, the stop and
/// the field. A level whose route could not be played to its end (see RouteCheck) is refused and
/// the plain fallback level takes its place, so the mode keeps its count and every level plays.
class LevelCatalog {
 public:
  /// Level counts per mode index: City, OffRoad, Snow, the open world (none), Parking.
  static constexpr int kModeLevels[5] = {10, 10, 10, 0, 18};
  static constexpr int kParkingMode = 4;

  /// `seats` is what the garage's buses can seat: no level may board more; `room` what they
  /// take in a bay: every stop's bay holds it.
  static DrivingSceneSpec load(const std::filesystem::path& file, Log& log, SeatLimit seats = {},
                               const BusRoom& room = {});
  /// Two stops, one passenger: a level any bus can play and win.
  static LevelSpec fallbackLevel();
};

}  // namespace fb
