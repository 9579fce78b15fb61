#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"

namespace fb {

class PersonPose;

/// Dresses a figure standing on the object's point (a passenger, a mechanic, an officer) in its
/// model with clothes of a colour picked by `seed` (the same figure the same colour every run)
/// and the pose that walks, stands or seats it.
class FigureDress {
 public:
  static PersonPose& dress(GameObject& figure, std::uint32_t seed, const std::string& model,
                           bool seated = false);
  /// A number for the figure's clothes made from its name.
  static std::uint32_t seedOf(const std::string& name);
};

}  // namespace fb
