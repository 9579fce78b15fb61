#pragma once

#include <memory>
#include <vector>

#include "look/MeshLook.h"

namespace fb {

/// Cuts a mesh into square tiles across the ground (x, z), `size` metres a side, each triangle
/// going whole to the tile its centre lies in: a scene's roads or terrain reach across the whole
/// map, and drawn in tiles the window leaves out those the camera does not see. The tiles keep
/// the mesh's look (blend) and only the corners they use; together they hold every triangle
/// once, in the order they came, tile by tile from the lowest z and x up. An empty mesh gives
/// no tiles.
class MeshTiles {
 public:
  static std::vector<std::shared_ptr<const LookMesh>> split(const LookMesh& mesh, float size);
};

}  // namespace fb
