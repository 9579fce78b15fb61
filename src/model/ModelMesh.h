#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "model/ModelBounds.h"

namespace fb {

/// One drawable part of a mesh in one material: a triangle list in the engine's axes, its faces
/// counter-clockwise seen from outside as the window winds its own meshes.
struct ModelPrimitive {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;      // one a position
  std::vector<glm::vec2> uvs;          // one a position, or none; (0, 0) is the image's first pixel
  std::vector<std::uint32_t> indices;  // three a triangle, each below positions.size()
  int material = -1;                   // into Model::materials; -1 draws in a plain default
  ModelBounds bounds;                  // of the positions, in the mesh's own space
};

struct ModelMesh {
  std::string name;
  std::vector<ModelPrimitive> primitives;
};

}  // namespace fb
