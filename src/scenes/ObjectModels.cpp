/*
 * Picks the model name a scene object wears. A search down one fixed table gives a kind its
 * default, and a name set on the object's placement wins over it. The kinds returned for traffic
 * are entries of the same table, so they can be looked up like the others.
 */
#include "scenes/ObjectModels.h"

#include "content/Placement.h"

namespace fb {

namespace {
// A car up to this long (m) is a small car; a long one this tall (m) or taller is a lorry.
constexpr float kSmallCar = 5.5f;
constexpr float kLorryHeight = 2.95f;
}  // namespace

const std::vector<ObjectModels::Kind>& ObjectModels::table() {
  static const std::vector<Kind> kinds = {
      {"Stop", "bus_stop"},
      {"TollBooth", "toll_booth"},
      {"TollBarrier", "toll_barrier"},
      {"Wash", "wash"},
      {"RepairShop", "repair_garage"},
      {"Mechanic", "person"},
      {"Checkpoint", "checkpoint_gate"},
      {"PoliceCar", "police_car"},
      {"Officer", "officer"},
      {"Coin", "coin"},
      {"Diamond", "diamond"},
      {"Landmine", "land_mine"},
      {"Moveable", "cone"},
      {"Cone", "cone"},
      {"Barrel", "barrel"},
      {"Crate", "crate"},
      {"TrafficLight", "traffic_light"},
      {"Person", "person"},
      {"Hatchback", "car_hatchback"},
      {"Saloon", "car_sedan"},
      {"Van", "car_van"},
      {"Lorry", "truck"},
  };
  return kinds;
}

std::string ObjectModels::of(std::string_view kind) {
  for (const Kind& k : table()) {
    if (k.kind == kind) return std::string(k.model);
  }
  return {};
}

std::string ObjectModels::of(const Placement& at, std::string_view kind) {
  return at.model.empty() ? of(kind) : at.model;
}

// Length decides first, and exactly 5.5 m still counts as small: index 3 then gives a Saloon. At 9
// m long, a height of 2.95 m gives a Lorry and 2.9 m a Van.
std::string_view ObjectModels::trafficKind(const glm::vec3& size, std::size_t index) {
  if (size.z <= kSmallCar) return index % 2 == 0 ? "Hatchback" : "Saloon";
  return size.y >= kLorryHeight ? "Lorry" : "Van";
}

}  // namespace fb
