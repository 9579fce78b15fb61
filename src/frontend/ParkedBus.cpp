/*
 * Parks the garage's bus on the first frame, if a garage is set.
 */
#include "frontend/ParkedBus.h"

namespace fb {

void ParkedBus::onFirstFrame() {
  if (InventoryController* g = garage.get()) g->park();
}

}  // namespace fb
