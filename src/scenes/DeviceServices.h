#pragma once

namespace fb {

class World;

/// The device services a launch starts with and keeps for the whole run: the memory monitor,
/// the app backend's check, the frame-rate counter on its canvas, and the bridge to the maker's
/// Android-side code.
class DeviceServices {
 public:
  static void build(World& world);
};

}  // namespace fb
