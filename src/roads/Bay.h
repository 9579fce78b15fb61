#pragma once

#include "roads/GroundRect.h"

namespace fb {

/// A painted bay: a border round `area` and, when `number` is not below 0, its number in the
/// middle, reading from the bay's open end (its back, looking along its heading). A bus stop's
/// zone or a parking bay.
struct Bay {
  GroundRect area;
  int number = -1;
};

}  // namespace fb
