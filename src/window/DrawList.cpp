/*
 * Collects one frame's draw records: own sets the id that later add calls stamp on their copies,
 * so it must run before them, and owner turns such an id back into its object.
 */
#include "window/DrawList.h"

namespace fb {

void DrawList::clear() {
  for (auto& list : solid) list.clear();
  for (auto& list : seeThrough) list.clear();
  models.clear();
  meshes.clear();
  signs.clear();
  lamps.clear();
  owners.clear();
  current_ = 0;
}

std::uint32_t DrawList::own(const GameObject& o) {
  // Only the last object named is compared: naming A, B, A gives ids 1, 2 and 3, and both 1 and 3
  // lead back to A.
  if (current_ == 0 || owners[current_ - 1] != &o) {
    owners.push_back(&o);
    current_ = static_cast<std::uint32_t>(owners.size());
  }
  return current_;
}

void DrawList::add(MeshKind mesh, const glm::mat4& model, const glm::vec4& color) {
  auto& lists = color.a < 1.0f ? seeThrough : solid;
  lists[static_cast<std::size_t>(mesh)].push_back(DrawInstance{model, color, 1.0f, current_});
}

const GameObject* DrawList::owner(std::uint32_t id) const {
  return id == 0 || id > owners.size() ? nullptr : owners[id - 1];
}

std::size_t DrawList::size() const {
  std::size_t n = 0;
  for (const auto& list : solid) n += list.size();
  for (const auto& list : seeThrough) n += list.size();
  return n;
}

}  // namespace fb
