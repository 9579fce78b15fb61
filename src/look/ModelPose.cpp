/*
 * Keeps a model's node turns and lamp states in two lists searched by name. Setting a name again
 * overwrites its entry, so no name appears twice.
 */
#include "look/ModelPose.h"

#include <algorithm>

namespace fb {

void ModelPose::turn(std::string_view node, const glm::quat& rotation, const glm::vec3& shift) {
  auto it =
      std::find_if(turns_.begin(), turns_.end(), [&](const Turn& t) { return t.node == node; });
  // insert returns the new entry's position, so the assignments below serve both new and existing
  // nodes.
  if (it == turns_.end()) it = turns_.insert(turns_.end(), Turn{std::string(node), {}, {}});
  it->rotation = rotation;
  it->shift = shift;
}

void ModelPose::light(std::string_view material, bool lit) {
  auto it = std::find_if(lamps_.begin(), lamps_.end(),
                         [&](const Lamp& l) { return l.material == material; });
  if (it == lamps_.end()) it = lamps_.insert(lamps_.end(), Lamp{std::string(material), false});
  it->lit = lit;
}

const ModelPose::Turn* ModelPose::turnOf(std::string_view node) const {
  for (const Turn& t : turns_) {
    if (t.node == node) return &t;
  }
  return nullptr;
}

bool ModelPose::lit(std::string_view material) const {
  for (const Lamp& l : lamps_) {
    if (l.material == material) return l.lit;
  }
  // A material never passed to light() counts as lit.
  return true;
}

}  // namespace fb
