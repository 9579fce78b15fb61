#pragma once

#include <vector>

#include "Recipe.h"

namespace soundgen {

/// The sounds of driving: the diesel's loop, the gearbox, doors, tyres, indicator, horn, knocks,
/// the traffic's engines at 22050 Hz, and each world's bed of sound at 11025 Hz. Every loop is
/// made to wrap without a seam: whole numbers of cycles, or noise cross-faded into its start.
class Driving {
 public:
  static constexpr int kRate = 22050;
  static constexpr int kBedRate = 11025;
  static const std::vector<Recipe>& all();
};

}  // namespace soundgen
