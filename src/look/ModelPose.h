#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace fb {

/// What code moves on an object's model (its `Look::model`) this frame: nodes turned and
/// shifted from where the file puts them (wheels rolling and steering, doors, a barrier's arm,
/// a figure's limbs) and lamp materials lit or dark (a bus's brake lights, a traffic light's
/// phase). The game's behaviours set it; the window reads it when it draws the model.
class ModelPose : public Behaviour<ModelPose> {
 public:
  static ClassInfo describe() { return ClassInfo("ModelPose"); }

  /// A node's rotation after the file's own (in the node's axes) and a shift of its place (in
  /// its parent's axes).
  struct Turn {
    std::string node;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 shift{0.0f};
  };
  /// A material's emissive light on or off. Materials without an entry glow as the file says.
  struct Lamp {
    std::string material;
    bool lit = false;
  };

  /// Sets the turn of the node of that name, kept until set again (a name seen for the first
  /// time adds an entry: set every frame, the list does not grow).
  void turn(std::string_view node, const glm::quat& rotation, const glm::vec3& shift = {});
  void light(std::string_view material, bool lit);

  const Turn* turnOf(std::string_view node) const;
  /// Whether a material glows: its entry's word, else true.
  bool lit(std::string_view material) const;
  const std::vector<Turn>& turns() const { return turns_; }
  const std::vector<Lamp>& lamps() const { return lamps_; }

 private:
  std::vector<Turn> turns_;
  std::vector<Lamp> lamps_;
};

}  // namespace fb
