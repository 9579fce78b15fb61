#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace fb {

class DrivingHud;
class MapView;
struct HudCanvas;
struct HudMapLines;

/// A round map in a corner, turning with the bus so that the bus points up: the scene's roads,
/// the level's route and its stops, the route's target (on the rim when it is farther than the map
/// reaches) and the bus. Each road's bounding box is worked out once per scene, so a frame draws
/// only the roads near the bus and makes nothing on the heap.
class Minimap {
 public:
  void draw(const DrivingHud& hud, const HudCanvas& canvas);

 private:
  struct Box {
    glm::vec2 low;
    glm::vec2 high;
  };
  void cache(const std::shared_ptr<const HudMapLines>& map);
  void roads(const MapView& view, const HudCanvas& canvas) const;
  static void line(const std::vector<glm::vec2>& points, const MapView& view,
                   const HudCanvas& canvas, unsigned colour, float width);

  std::shared_ptr<const HudMapLines> map_;
  std::vector<Box> boxes_;
};

}  // namespace fb
