/*
 * Searches the hints in order, the first match winning; the static empty string gives a miss
 * something lasting to refer to.
 */
#include "content/PlayerTexts.h"

namespace fb {

const std::string& PlayerTexts::hint(const std::string& id) const {
  static const std::string none;
  for (const auto& [moment, text] : hints) {
    if (moment == id) return text;
  }
  return none;
}

}  // namespace fb
