#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "vehicle/VehicleTuning.h"

namespace fb {

class ContentReader;

/// Reads the "vehicle" block of a bus in the bus data file. Every field may be left out; a value
/// of the wrong type or out of its range is an error line naming the bus and the field, and the
/// default stands in. The wheel base and track, unless given, follow the bus's size. The gear
/// ratios and the torque curve are lists; a bad one, or engine speeds out of order (idle, shift
/// down, shift up, governed), is one error line and the default gearbox or engine.
class VehicleTuningReader {
 public:
  /// `bus` is the bus's entry, `size` its body (width, height, length in metres).
  static VehicleTuning read(ContentReader& in, const nlohmann::json& bus, const std::string& where,
                            const glm::vec3& size);

  /// The footprint a bus of `size` gets when its file gives none.
  static float wheelBaseFor(const glm::vec3& size);
  static float trackFor(const glm::vec3& size);
};

}  // namespace fb
