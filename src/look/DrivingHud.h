#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace fb {

/// The lines a driving scene's map is drawn from, on the ground plane (x, z in metres): the
/// roads as polylines, built once when the scene is built and shared, never changed.
struct HudMapLines {
  std::vector<std::vector<glm::vec2>> roads;
};

/// What the driving HUD shows, as the game sees it this frame: the game fills it (the scenes'
/// `HudFeed`), the window draws it and knows no game. One in a driving scene, none elsewhere.
class DrivingHud : public Behaviour<DrivingHud> {
 public:
  static ClassInfo describe() { return ClassInfo("DrivingHud").listed(); }

  /// A bus is driven and nothing is open over the HUD: the widgets are drawn.
  bool shown = false;
  /// The driven bus on the ground plane (x, z), its heading (degrees, 0 along +z, 90 along +x)
  /// and its speed.
  glm::vec2 bus{0.0f};
  float headingDegrees = 0.0f;
  float speedKmh = 0.0f;
  /// How many times the bus has crashed in this level (the window shakes the pads at each).
  int crashes = 0;
  /// Whether the route has a target now, what the player is told of it ("Next stop",
  /// "Terminal", "Park in"), its name and where it is.
  bool hasTarget = false;
  std::string targetLabel;
  std::string targetName;
  glm::vec2 target{0.0f};
  /// The level's line along the roads, as a player would drive it, and its stops, in route
  /// order; empty for none.
  std::vector<glm::vec2> route;
  std::vector<glm::vec2> stops;
  /// The ground the map shows from the bus to its rim: a car park is drawn closer than a city.
  float mapMetres = 120.0f;
  std::shared_ptr<const HudMapLines> map;
  /// The HUD's texts of the coins, of the passengers on board and of the crashes (shown only
  /// where they count), which the window marks with their icons.
  Ref<GameObject> coinsText;
  Ref<GameObject> passengersText;
  Ref<GameObject> crashesText;
};

}  // namespace fb
