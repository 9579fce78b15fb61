#include "frontend/ParkedBus.h"

namespace fb {

void ParkedBus::onFirstFrame() {
  if (InventoryController* g = garage.get()) g->cancelInventoryItem();
}

}  // namespace fb
