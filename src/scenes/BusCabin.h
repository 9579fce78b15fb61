#pragma once

#include "scenes/SceneKit.h"

namespace fb {

class PlayerBusBridge;
struct BusSpec;
struct CabinSpec;

/// Builds what a bus offers its passengers, as children of the bus: the door with its
/// animation, the door camera and the driver's seat's, the point passengers ride on, the boarding
/// and drop-off paths (the cabin's walks, placed from the bus's door) and the seated figures,
/// hidden until someone boards.
class BusCabin {
 public:
  static void build(SceneKit& kit, PlayerBusBridge& bridge, const BusSpec& model,
                    const CabinSpec& cabin);

 private:
  static void buildCameras(SceneKit& kit, PlayerBusBridge& bridge, const BusSpec& model,
                           const CabinSpec& cabin);
  static void buildPaths(SceneKit& kit, PlayerBusBridge& bridge, const BusSpec& model,
                         const CabinSpec& cabin);
  static void buildSeats(SceneKit& kit, PlayerBusBridge& bridge, const BusSpec& model);
};

}  // namespace fb
