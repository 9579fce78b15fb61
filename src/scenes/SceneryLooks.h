#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/WorldSpec.h"

namespace fb {

class GameObject;

/// A model of `data/models/` with the size it was made at (its bounds: width, height, length),
/// so a builder can scale it to the solid it stands for.
struct MadeModel {
  const char* name;
  glm::vec3 size;
};

/// What each kind of scenery solid wears, by the world's style: buildings one of four models
/// picked by a hash of their place and stretched to the solid's box, trees a broadleaf or pine
/// scaled to the trunk's height, rocks stretched to their box. Kinds without a model (kerbs,
/// bridges, snow banks and piles, any other) stay their collider's shape in a colour of theirs.
class SceneryLooks {
 public:
  /// Gives a scenery solid (unscaled, its point in the middle of its box's base, where the
  /// model's feet stand) its look.
  static void dress(GameObject& o, const ScenerySpec& s, WorldStyle style);
  /// The models a kind may wear in a style; none for a kind drawn as a shape.
  static std::vector<MadeModel> models(const std::string& kind, WorldStyle style);
  /// Every model the table names, in every style.
  static std::vector<MadeModel> all();
  /// The colour a kind without a model is drawn in.
  static glm::vec4 shapeColour(const std::string& kind);
};

}  // namespace fb
