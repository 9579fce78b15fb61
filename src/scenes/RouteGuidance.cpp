#include "scenes/RouteGuidance.h"

#include "content/LevelCatalog.h"

namespace fb {

namespace {
constexpr glm::vec4 kBeacon{0.15f, 1.0f, 0.35f, 0.3f};
constexpr glm::vec4 kBay{0.15f, 1.0f, 0.35f, 0.4f};
constexpr float kBeaconWidth = 1.2f;
// Just over the road's surface and its painted markings.
constexpr float kBayMarkHeight = 0.06f;
}  // namespace

// The bay's look replaces the zone's tall tinted volume: the flat mark is where to park.
void RouteGuidance::build(SceneKit& kit, GameObject& target, GameObject& bay, const StopSpec& stop,
                          float kerb, const std::string& number) {
  glm::vec3 beside(kerb * (0.5f * stop.bay.size.x + kBeaconWidth), 0.0f, 0.0f);
  GameObject& beacon = kit.local("Beacon" + number, target, beside);
  SceneKit::look(beacon, Look::Shape::Box, kBeacon,
                 glm::vec3(kBeaconWidth, kBeaconHeight, kBeaconWidth));
  SceneKit::look(bay, Look::Shape::Box, kBay,
                 glm::vec3(stop.bay.size.x, kBayMarkHeight, stop.bay.size.y));
}

}  // namespace fb
