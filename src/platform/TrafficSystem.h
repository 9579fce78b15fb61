#pragma once

#include <vector>

#include "platform/Ref.h"

namespace fb {

class GameObject;

/// The AI traffic around the player's vehicle: its density and the vehicles taken out of it.
class TrafficSystem {
 public:
  static int vehicleCount();
  static void setVehicleCount(int count);
  /// Takes a vehicle out of the traffic (it is deactivated and no longer driven).
  static void removeVehicle(GameObject& vehicle);
  static int removedCount();
};

}  // namespace fb
